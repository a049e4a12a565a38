/*
 * Places the camera after each frame's movement at a fixed offset from the rig, plus a pull-back
 * that eases towards a target set by the roll's growth. `Setup` fixes the radius that growth is
 * measured from, and the field of view and the shakes are tweened separately.
 */
#include "game/rolling/rig/CameraTarget.h"

#include "game/core/world/Eye.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"

namespace {

constexpr float PrepareSeconds = 0.5f, FlightSeconds = 1.2f;
constexpr float RadiusWithoutRoll = 0.2f;
constexpr float NoiseDegrees = 2;

}  // namespace

void CameraTarget::OnCreate() {
    camera = Eye::Instance().Self();
    // A preset offset also keeps the preset height level, as both are measured together or not at
    // all.
    if (cameraOffset != Vec3::Zero) return;
    SetupOffset();
    defaultHeightLevel = camera->Position().y;
}

void CameraTarget::SetupOffset() {
    cameraOffset = camera->Position() - Self().Position();
}

void CameraTarget::Prepare() {
    Eye::Instance().DoCamera(eyeAnchor, PrepareSeconds, false);
}

Task CameraTarget::SetCameraPosition() {
    Eye::Instance().DoCamera(eyeAnchor, FlightSeconds, false);
    co_await Wait(FlightSeconds);
    co_await NextFrame();
}

void CameraTarget::Setup(PlayerRoll& playerRoll) {
    player = playerRoll;
    radius = startingRadius = Math::Max(startingRadius, GetRadius());
}

float CameraTarget::GetRadius() const {
    return player && player->Roll ? player->Roll->CalculatedRadius : RadiusWithoutRoll;
}

Vec3 CameraTarget::CalculateCamPos() {
    // The target does not shrink between setups. From a starting radius of 0.2, a roll of 0.5 and
    // a factor of 5 give 1.5.
    radius = Math::Max(radius, (GetRadius() - startingRadius) * radiusChangeFactor);
    displacement = Vec3::Lerp(displacement, cameraOffset.Normalized() * radius, lerpSpeed);
    // The height is replaced, so the rig's dives do not move the camera up and down.
    return (Self().Position() + cameraOffset).WithY(defaultHeightLevel) + displacement;
}

void CameraTarget::UpdateSpeed(float percentOfBoost, float speedOfUpdate) {
    Camera& lens = Eye::Instance().MainCamera();
    // An anchor view of 60 with a boost of 25 gives 75; the cap at 100 percent limits it to
    // double.
    const float target = eyeAnchor->fieldOfView * (1 + Math::Min(percentOfBoost, 100) / 100);
    Tween::Field(lens, lens.fieldOfView, target, speedOfUpdate);
}

void CameraTarget::Noise() {
    Tween::PunchRotation(camera, Random().InSphere() * NoiseDegrees, 0.5f, 5, 1);
}

void CameraTarget::Drop(float strenght) {
    Tween::PunchRotation(camera, Random().InSphere() * strenght, 0.2f, 3, 1);
}
