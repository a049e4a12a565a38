#pragma once

#include "engine/Core.h"

class Animator;
class Person;

/// The rocker puts on sunglasses, turns away and tosses a lit lamp at the dish without looking back.
class GasReaction : public Component {
public:
    void Launch(Person& person);

    Ref<Node> _light, _glasses;
    Ref<Animator> _lightAnimator;
    float _lightFallingSpeed = 1;
    Curve _lightCurve;
    Ref<Node> _lightFire;
    Prefab<> _bigExplosion;
    Curve _moveCurve;

private:
    void OnCreate() override;
    Task Play(Ref<Person> person, Ref<Node> dish);
    Task ThrowLamp(Ref<Node> dish);
};
