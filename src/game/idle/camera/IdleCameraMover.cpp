/*
 * Moves the node by the gap between two points: the pointer's position, and a start point that
 * glides after it. The motion fades as the gap closes, also after the release.
 */
#include "game/idle/camera/IdleCameraMover.h"

#include "engine/platform/Input.h"

namespace {

void Release(Node& node) {
    // Detaching a child changes its parent's list, so the loop runs over a copy.
    for (Node* child : std::vector(node.Children())) Release(*child);
    node.SetParent(nullptr);
}

}  // namespace

void IdleCameraMover::OnUpdate() {
    constexpr float GlideSeconds = 0.2f;
    const PointerState& pointer = Input::Pointer();
    if (pointer.pressed) {
        _isTouched = true;
        _startMousePosition = {pointer.position, 0};
    }
    if (_isTouched) _currentMousePosition = {pointer.position, 0};
    const Vec3 lead = _currentMousePosition - _startMousePosition;
    Self().Translate(Self().TransformDirection(Vec3::Back * lead.y + Vec3::Left * lead.x) * (_speed * Time::Delta()));
    _startMousePosition =
        Vec3::SmoothDamp(_startMousePosition, _currentMousePosition, currentVelocity, GlideSeconds, Time::Delta());
    if (pointer.released) _isTouched = false;
}

void IdleCameraMover::Deactivate() {
    Release(Self());
    Destroy(this);
}
