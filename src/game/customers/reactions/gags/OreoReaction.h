#pragma once

#include "engine/Core.h"

class Person;

/// A giant sandwich biscuit that rolls past along -z and takes the customer with it.
class OreoReaction : public Component {
public:
    void Launch(Person& hittablePerson);

    Ref<Node> _oreoBody;
    float _rotationSpeed = 0;  ///< Degrees a second.
    float _moveSpeed = 0;
    float _hitDistance = 5;

private:
    void OnUpdate() override;

    bool _isLaunched = false;
    Ref<Person> _hittablePerson;
    bool _personHitted = false;
};
