#pragma once

#include "engine/Core.h"

/// Spins its node about its own forward axis.
class RotateItem : public Component {
public:
    /// Degrees a frame.
    float _speed = 1;

private:
    void OnUpdate() override { Self().Rotate({0, 0, _speed}); }
};
