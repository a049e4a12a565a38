#pragma once

#include "engine/Core.h"

class Animator;
class Person;

/// The block of ice that grows round a customer, turns them blue and topples over.
class IceCostume : public Component {
public:
    void Launch(Person& freezedPerson);

    Ref<Node> _topPoint;
    Ref<Node> _iceBody;   ///< Its material hides what lies above "_CutPlanePos".
    Ref<Node> _cutPlane;  ///< Rises to `_topPoint`.
    float _speedOfIce = 1;  ///< Seconds of the rise.
    Curve _curveIce;
    Ref<Animator> _animator;
    Prefab<> freezingEffect;
    Color _blueSkinColor;

private:
    void OnLateUpdate() override;
    void OnPersonFreezed(Ref<Person> freezedPerson);
};
