#pragma once

#include "engine/Core.h"

class Animator;
class Person;

/// The customer swells up like a bun, tips over and rolls away.
class BurgerReaction : public Component {
public:
    void Launch(Person& person, Node& dish);

    Ref<Node> _scalePoint;  ///< Has the rig's animator.
    Ref<Node> _scalingPart, _rotatingPart1, _rotatingPart2;

private:
    void OnCreate() override;
    Task Play(Ref<Person> person, Ref<Node> dish);

    Ref<Animator> _scalePointAnimator;
};
