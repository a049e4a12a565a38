#pragma once

#include "engine/Core.h"

/// A cat's paw that comes by a piece of meat, drags it away along -z and is gone. It starts by itself.
class CatPawReaction : public Component {
public:
    Prefab<> meat;
    Ref<Node> _spawnTransform;
    float _delayInstantiate = 1;
    float _delayToMoveAway = 1;
    float _speedOfMoveAway = 5;

private:
    void OnCreate() override { StartTask(TakeMeat()); }
    void OnUpdate() override;
    Task TakeMeat();

    bool _isMoveAway = false;
    Vec3 _startPosition;
};
