/*
 * Turns drags into a target point near startPosition and eases the held object towards it on every
 * update. The input subscriptions last as long as the component is enabled, so
 * hasCurrentMovableObject decides whether a drag has any effect.
 */
#include "game/kitchen/noodles/press/Mover.h"

#include "game/core/controls/InputHandler.h"

namespace {

constexpr float UnitsPerPixel = 0.02f;
constexpr float ToStartSeconds = 0.4f;

}  // namespace

void Mover::SetMovableObject(Node& movableObject, bool moveToStartPoint) {
    currentMovableObject = movableObject;
    moveTweener.Kill();
    // Set even without the tween, so OnUpdate draws the object to the start in either case.
    movePoint = startPosition->Position();
    if (moveToStartPoint) moveTweener = Tween::Move(movableObject, movePoint, ToStartSeconds);
    hasCurrentMovableObject = true;
}

Node* Mover::UnsetMovableObject() {
    hasCurrentMovableObject = false;
    return currentMovableObject.Get();
}

void Mover::OnEnable() {
    InputHandler::OnBeginDragEvent.Subscribe(this, [this](const PointerEvent&) {
        if (hasCurrentMovableObject) onStartMove.Raise();
    });
    InputHandler::OnDragEvent.Subscribe(this, [this](const PointerEvent& drag) { OnDrag(drag.delta); });
    InputHandler::OnEndDragEvent.Subscribe(this, [this](const PointerEvent&) {
        if (hasCurrentMovableObject) onStopMove.Raise();
    });
}

void Mover::OnDisable() {
    InputHandler::OnBeginDragEvent.Unsubscribe(this);
    InputHandler::OnDragEvent.Unsubscribe(this);
    InputHandler::OnEndDragEvent.Unsubscribe(this);
}

void Mover::OnDrag(Vec2 delta) {
    if (!hasCurrentMovableObject) return;
    // Horizontal drag moves the target along z, and vertical drag along x with its sign reversed.
    deltaPos = {-delta.y, 0, delta.x};
    const Vec3 centre = startPosition->Position();
    // The offset from the centre is what gets clamped. At speed 1, a drag of 100 pixels from the
    // centre asks for 2 units, which a radius of 1 cuts to 1.
    movePoint = centre + (movePoint + deltaPos * (UnitsPerPixel * speed) - centre).ClampedLength(boundingSphereRadius);
    onMove.Raise();
}

void Mover::OnUpdate() {
    if (!hasCurrentMovableObject || !currentMovableObject) return;
    // A step of 0.02 s at the default rate of 10 covers a fifth of the remaining gap.
    currentMovableObject->SetPosition(
        Vec3::Lerp(currentMovableObject->Position(), movePoint, Time::Delta() * moveSmooth));
}
