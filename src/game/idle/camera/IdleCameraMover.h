#pragma once

#include "engine/Core.h"

/// Slides its node along its own axes as the pointer is dragged, with a short glide.
class IdleCameraMover : public Component {
public:
    /// Sets everything below it free, and goes.
    void Deactivate();

    float _speed = 1;

private:
    void OnUpdate() override;

    Vec3 _startMousePosition, _currentMousePosition;
    Vec3 currentVelocity;
    bool _isTouched = false;
};
