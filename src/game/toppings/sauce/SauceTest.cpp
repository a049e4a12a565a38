/*
 * Feeds pointer input straight to one jar and drags its handle.
 */
#include "game/toppings/sauce/SauceTest.h"

#include "engine/platform/Input.h"
#include "game/toppings/sauce/SauceJarDecorator.h"

namespace {

constexpr float PixelsPerUnit = 20, FollowRate = 20;

}  // namespace

void SauceTest::OnStart() {
    jarDecorator->PrepareDecorate();
}

void SauceTest::OnUpdate() {
    const auto& pointer = Input::Pointer();
    // Release is handled before press, so a frame with both ends with the jar pouring.
    if (pointer.released) jarDecorator->StopDecorate();
    if (pointer.pressed) {
        point = pointer.position;
        // Restarts the target from the handle, so a new press causes no jump.
        worldPoint = handle->Position();
        jarDecorator->StartDecorate();
    }
    if (pointer.held && pointer.position != point) Follow(pointer.position);
}

void SauceTest::Follow(Vec2 pointer) {
    const Vec2 delta = pointer - point;
    // A drag of 40 pixels up the screen moves the target 2 units along z.
    worldPoint += Vec3{delta.x, 0, delta.y} / PixelsPerUnit;
    handle->SetPosition(Vec3::Lerp(handle->Position(), worldPoint, Time::Delta() * FollowRate));
    point = pointer;
}
