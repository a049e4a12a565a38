/*
 * Flies a taken dispenser to its working point, then lets drags steer it until it is returned.
 * Input is subscribed while the component is enabled, but has no effect until the flight has ended
 * and hasCurrentDecorator is set. After that a drag only shifts movePoint, and OnUpdate draws the
 * held object after it frame by frame.
 */
#include "game/toppings/dispensing/DispenserMover.h"

#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/world/Eye.h"

namespace {

constexpr float FlightSeconds = 0.4f, WorkingScale = 1.4f, UnitsPerSpeed = 10;

}  // namespace

void DispenserMover::OnEnable() {
    InputHandler::OnBeginDragEvent.Subscribe(this, [this](const PointerEvent&) { OnBeginDrag(); });
    InputHandler::OnDragEvent.Subscribe(this, [this](const PointerEvent& event) { OnDrag(event); });
    InputHandler::OnEndDragEvent.Subscribe(this, [this](const PointerEvent&) { OnEndDrag(); });
}

void DispenserMover::OnDisable() {
    InputHandler::OnBeginDragEvent.Unsubscribe(this);
    InputHandler::OnDragEvent.Unsubscribe(this);
    InputHandler::OnEndDragEvent.Unsubscribe(this);
}

void DispenserMover::SetDecorator(Dispenser& decorator) {
    currentDecorator = decorator;
    // Ends the pick-up of an earlier dispenser, whose task would otherwise mark the new one as
    // held before it has arrived.
    StopPickUp();
    // One that is still flying home must get there first, or its swollen size would be taken for its own.
    Tween::CompleteAll(decorator.Self());
    Sounds::Play(&Sounds::startDecorate);
    StartTask(PickUp());
}

Task DispenserMover::PickUp() {
    const Dispenser& held = *currentDecorator;
    movePoint = startPosition->Position() + held.customOffsetOnDecorating;
    // ReturnDecorator scales back to this size, so it must be read before the scaling below
    // begins.
    startDecoratorScale = held.Self().LocalScale();
    const Vec3 rotation = held.customRotation ? held.customRotationOnDecorating : WorkingRotation();

    moveTweener = Tween::Move(held, movePoint, FlightSeconds);
    rotateTweener = Tween::RotateTo(held, Quat::Euler(rotation), FlightSeconds);
    scaleTweener = Tween::Scale(held, WorkingScale, FlightSeconds);
    co_await scaleTweener;
    co_await NextFrame();
    // Set only after the flight, because OnUpdate would otherwise move the object against the
    // tween.
    hasCurrentDecorator = true;
}

void DispenserMover::StopPickUp() {
    rotateTweener.Kill();
    moveTweener.Kill();
    scaleTweener.Kill();
    StopTasks();
}

Ref<Dispenser> DispenserMover::ReturnDecorator() {
    Sounds::Play(&Sounds::stopDecorate);
    // The growing tween has to stop before the one that shrinks the dispenser back starts.
    StopPickUp();
    if (currentDecorator) {
        Tween::Scale(currentDecorator, startDecoratorScale, FlightSeconds);
        currentDecorator->OnReturnDecorator();
        Sounds::Play(&Sounds::stopDecorate);
    }
    hasCurrentDecorator = false;
    isDragBegining = false;
    return currentDecorator;
}

void DispenserMover::OnBeginDrag() {
    if (!IsHolding()) return;
    isDragBegining = true;
    currentDecorator->StartDecorate();
}

void DispenserMover::OnDrag(const PointerEvent& event) {
    if (!IsHolding()) return;
    // A drag that began during the flight had its begin event ignored, so the first movement after
    // arrival starts the work instead.
    if (!isDragBegining) OnBeginDrag();

    const Vec3 deltaPos{event.delta.x, 0, event.delta.y};
    // Turns the finger's movement from the camera's axes to the world's and flattens it.
    // Normalizing leaves only the direction, not the length of the swipe.
    const Vec3 direction = Eye::Instance().Self().TransformDirection(deltaPos).WithY(0).Normalized();
    // With a speed of 0.5 and a frame of 0.02 seconds, each drag event shifts the point by 0.02 *
    // 0.5 * 10 = 0.1 units.
    movePoint += direction * (Time::Delta() * speed * UnitsPerSpeed);

    const Vec3 centre = startPosition->Position();
    // With a radius of 2, a point 3 units from the centre is pulled back to 2 in the same
    // direction.
    movePoint = centre + (movePoint - centre).ClampedLength(boundingSphereRadius);
}

void DispenserMover::OnEndDrag() {
    if (IsHolding()) currentDecorator->StopDecorate();
}

void DispenserMover::OnUpdate() {
    if (!IsHolding()) return;
    Node& held = currentDecorator->Self();
    // Covers a share of the remaining way each frame: a moveSmooth of 10 at 0.02 seconds gives a
    // fifth, so the object slows down as it gets near.
    held.SetPosition(Vec3::Lerp(held.Position(), movePoint, moveSmooth * Time::Delta()));
}
