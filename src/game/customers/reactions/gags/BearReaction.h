#pragma once

#include "engine/Core.h"

class Animator;
class Person;

/// A bear that has smelt the berries, and carries off the customer who holds them.
class BearReaction : public Component {
public:
    void Launch(Person& person);

    Ref<Animator> _animator;
    Ref<Node> _gripTransform;
};
