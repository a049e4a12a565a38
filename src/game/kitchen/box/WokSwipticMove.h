#pragma once

#include "game/kitchen/box/IWokMoveable.h"

/// Measures vertical swipes by how far the pointer runs ahead of a smoothed copy of itself.
class WokSwipticMove : public IWokMoveable {
public:
    float SwipeDistance() const override { return _swipeDistance; }
    bool IsInMoveProcess() const override { return _isInMoveProcess; }
    float InerciaValue() const override { return _inerciaValue; }
    void SetInerciaValue(float value) override { _inerciaValue = value; }
    void Move() override { MouseSwiptic(); }

private:
    void MouseSwiptic();
    void Press(float y);
    void Hold(float y);
    void Release();

    bool _isInMoveProcess = false;
    float _inerciaValue = 0;
    float _holdTime = 0;
    float _swipeDistance = 0;
    float pointerY = 0;
    float smoothedY = 0;
    float _velocity = 0;
};
