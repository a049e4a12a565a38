#pragma once

#include "game/rolling/hazards/RollingObject.h"

/// A cockroach, which the roll's touch flattens.
class RollingCockroach : public RollingObject {
public:
    void OnTouch(Roll& roll) override;

    Ref<Node> deadModel;
    Ref<Node> acitveModel;
    Prefab<> deathEffect;

private:
    void OnCreate() override { ShowAlive(true); }
    void ShowAlive(bool isAlive);
};
