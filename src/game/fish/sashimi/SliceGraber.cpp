/*
 * Peels the tracked strip while the knife moves towards -z. Once past the strip's far end, the
 * first link cut, it keeps that end at its own z and shifts its height by the knife's smoothed
 * velocity; once past the newest link, it releases that one to physics. Above the height limit,
 * the strip is disabled.
 */
#include "game/fish/sashimi/SliceGraber.h"

#include "engine/physics/Rigidbody.h"
#include "game/fish/sashimi/SlicePhysic.h"
#include "game/fish/sashimi/SlicePlayer.h"

namespace {

constexpr Vec3 Upright{-90, 0, 0};
constexpr float TurnSeconds = 1;
constexpr float OutOfSightHeight = 15;

}  // namespace

void SliceGraber::Prepare(SlicePlayer& player) {
    slicePlayer = player;
}

bool SliceGraber::Track(::SlicePhysic& strip) {
    if (slicePhysic) return true;
    slicePhysic = strip;
    return false;
}

void SliceGraber::OnUpdate() {
    if (!slicePhysic || !inScreen) return;
    const float z = Self().Position().z;

    Node& farEnd = slicePhysic->LastRigdbody()->Self();
    if (z < farEnd.Position().z) Lift(farEnd);

    Rigidbody& nearEnd = *slicePhysic->FirstRigdbody();
    if (nearEnd.IsKinematic() && z < nearEnd.Self().Position().z) nearEnd.SetKinematic(false);

    if (nearEnd.Self().Position().y > OutOfSightHeight) {
        inScreen = false;
        slicePhysic->SetEnabled(false);
    }
}

void SliceGraber::Lift(Node& farEnd) {
    const float rise = slicePlayer->SmoothVelocity().z * Time::Delta();
    farEnd.Translate({0, rise, Self().WorldMatrix().origin.z - farEnd.WorldMatrix().origin.z});
    // The tween is kept, so later steps do not start the turn again.
    if (!tweener) tweener = Tween::RotateTo(farEnd, Quat::Euler(Upright), TurnSeconds);
}
