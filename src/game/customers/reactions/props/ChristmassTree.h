#pragma once

#include "engine/Core.h"

class Person;

/// A spinning tree that sweeps the customer up, while the dish takes off like a rocket.
class ChristmassTree : public Component {
public:
    void Launch(Person& hittablePerson);
    void TakeDish(Node& dish);

    Ref<Node> _body;  ///< The caught customer hangs from it.
    Ref<Node> _rotatePoint;
    float _rotationSpeed = 0;  ///< Degrees a second.
    Ref<Node> _endTreePoint, _startTreePoint, _movePoint;
    float _moveDuration = 0;
    Curve _moveCurve;
    float _hitDistance = 5;
    float _dishHideDuration = 2;
    Prefab<> _dishFlameEffect;
    float _dishRotationSpeed = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Move();

    Ref<Node> _dish;
    bool _isLaunched = false;
    Ref<Person> _hittablePerson;
    bool _personHitted = false;
    bool _dishTaken = false;
};
