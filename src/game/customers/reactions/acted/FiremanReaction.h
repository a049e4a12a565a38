#pragma once

#include "engine/Core.h"

class Person;

/// The extinguisher spins the firefighter round, until foam covers everything.
class FiremanReaction : public Component {
public:
    void Launch(Person& fireman);

    Ref<Node> _fireExtinguisher;
    std::array<Ref<Node>, 5> _wallEffects;

private:
    void OnCreate() override { HideWallEffects(); }
    Task SprayWalls(Ref<Person> fireman);
    void HideWallEffects();
};
