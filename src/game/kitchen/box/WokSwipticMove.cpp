/*
 * Turns the pointer's height into a lead over its smoothed copy while held, and into a flick
 * strength on release. Move has to run once per step.
 */
#include "game/kitchen/box/WokSwipticMove.h"

#include "engine/platform/Input.h"

namespace {

constexpr float SmoothTime = 0.1f;

}  // namespace

void WokSwipticMove::MouseSwiptic() {
    const PointerState& pointer = Input::Pointer();
    // A finger that was down before the folding began starts its swipe where it is now.
    if (pointer.pressed || (pointer.held && !_isInMoveProcess)) Press(pointer.position.y);
    if (pointer.held) {
        Hold(pointer.position.y);
    } else if (_isInMoveProcess) {
        Release();
    }
}

void WokSwipticMove::Press(float y) {
    _isInMoveProcess = true;
    smoothedY = y;
    _inerciaValue = _holdTime = _velocity = 0;
}

void WokSwipticMove::Hold(float y) {
    pointerY = y;
    _holdTime += Time::Delta();
    // The lead is taken before the copy catches up, so a press starts at 0.
    _swipeDistance = y - smoothedY;
    smoothedY = Math::SmoothDamp(smoothedY, y, _velocity, SmoothTime, Time::Delta());
}

void WokSwipticMove::Release() {
    _swipeDistance = 0;
    _isInMoveProcess = false;
    // A lead of 60 pixels after 0.2 seconds gives 300; the same lead after a longer hold gives
    // less.
    _inerciaValue = _holdTime > 0 ? (pointerY - smoothedY) / _holdTime : 0;
}
