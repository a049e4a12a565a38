#pragma once

#include "engine/Core.h"

class ClownEmotion;
class Person;

/// The props of the clown act: a painted face, and the balloon that floats off with the dish.
class FriesReaction : public Component {
public:
    void Launch(Person& person);
    void MakeAsHappy();
    void MakeAsAngry();
    void MakeAsScare();
    void LaunchBalloon(Node& dish);
    Node& Balloon() const { return *_balloon; }

    Ref<ClownEmotion> _clownFace;
    Ref<Node> _balloon;

private:
    void OnCreate() override;
    Task FloatAway(Ref<Node> dish);
};
