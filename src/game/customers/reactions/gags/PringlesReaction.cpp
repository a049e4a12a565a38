/*
 * Keeps the cap kinematic until launch, then blows it off with a force and a spin and pulls it
 * down with extra gravity.
 */
#include "game/customers/reactions/gags/PringlesReaction.h"

#include "engine/physics/Rigidbody.h"
#include "game/customers/reactions/Staging.h"

namespace {
constexpr Vec3 ExtraGravity{0, -70, 0};
}

void PringlesReaction::OnCreate() {
    _capRigidbody->SetKinematic(true);
}

void PringlesReaction::Launch() {
    _fx = Instantiate(burstEffect, _fxSpawnPoint->Position(), _fxSpawnPoint->Rotation(), _fxSpawnPoint);
    // Freed first, because forces do not move a kinematic body.
    Staging::LetGo(_capRigidbody->SetKinematic(false).Self(), *this);
    _capRigidbody->AddExplosionForce(capPushForce, _capPushPoint->Position(), capPushRadius);
    _capRigidbody->AddTorqueImpulse({-15, 0, 0});
}

void PringlesReaction::OnUpdate() {
    // A kinematic cap has not been launched yet.
    if (!_capRigidbody || _capRigidbody->IsKinematic()) return;
    // A frame of 0.02 seconds adds -1.4 to the vertical speed.
    _capRigidbody->SetVelocity(_capRigidbody->Velocity() + ExtraGravity * Time::Delta());
}

void PringlesReaction::Stop() {
    Tween::Scale(_fx, 0, Staging::PopSeconds).OnComplete(this, [this] { Staging::Hide(_fx); });
}
