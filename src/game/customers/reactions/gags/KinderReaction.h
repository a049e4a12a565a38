#pragma once

#include "engine/Core.h"

class Person;

/// One stage of the wrapping.
class KinderReactionStep : public Component {
public:
    void Activate() { Self().SetActive(true); }
    void Hide() { Self().SetActive(false); }
};

/// The customer becomes the surprise in a chocolate egg, and a pusher clears the dish away.
class KinderReaction : public Component {
public:
    /// Packs once at most.
    void Launch(Person& kinderedPerson);
    void PushDish(Node& dishTransform);

    std::array<Ref<KinderReactionStep>, 4> _kinderReactionSteps;
    Ref<Node> _dishPusher, _dishPusherItem;
    bool _isPacking = false;

private:
    Task Pack(Ref<Person> person);
};
