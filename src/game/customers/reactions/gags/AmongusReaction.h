#pragma once

#include "game/customers/reactions/gags/Shards.h"

class Animator;
class Person;

/// The customer turns out to be a jelly spaceman, who bursts into pieces.
class AmongusReaction : public Component {
public:
    void Launch(Person& person, Node& finishDish);

    Ref<Animator> _animator;
    Ref<Node> _shardTransform;
    float _shardForce = 100;
    float _shardRadius = 50;
    Ref<Node> _explosionCenter;

private:
    Task Shatter(Ref<Node> dish);

    Shards _shards;
};
