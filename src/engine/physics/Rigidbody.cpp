/*
 * Keeps a body's settings and motion in plain fields, which `PhysicsScene` and `SimActor` reach as
 * friends, so they can be set while there is no actor. Setters such as `SetMass` end in `Changed`,
 * which also invalidates an existing actor. Changes of motion pass `Accept` first, which turns
 * them away or wakes the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/flow/Time.h"
#include "engine/physics/bullet/PhysicsScene.h"
#include "engine/scene/Node.h"

namespace {

// `SetMass(0)` stores this instead, so `AddImpulse` never divides by zero.
constexpr float MinMass = 1e-4f;

}  // namespace

Rigidbody& Rigidbody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return *this;
    // Cleared in both directions, so a body that becomes dynamic again starts at rest, without old
    // forces.
    velocity = angularVelocity = Vec3::Zero;
    pushes = {};
    return Changed();
}

Rigidbody& Rigidbody::SetMass(float value) {
    mass = std::max(MinMass, value);
    return Changed();
}

Rigidbody& Rigidbody::SetDrag(float linear, float angular) {
    drag = linear;
    angularDrag = angular;
    return Changed();
}

Rigidbody& Rigidbody::SetUseGravity(bool on) {
    return std::exchange(useGravity, on) == on ? *this : Changed();
}

Rigidbody& Rigidbody::FreezePosition(FrozenAxes axes) {
    frozenPosition = axes;
    return Changed();
}

Rigidbody& Rigidbody::FreezeRotation(FrozenAxes axes) {
    frozenRotation = axes;
    return Changed();
}

Rigidbody& Rigidbody::SetMaxSpin(float value) {
    maxSpin = value;
    return *this;
}

Rigidbody& Rigidbody::SetVelocity(Vec3 value) {
    if (Accept(value)) velocity = value;
    return *this;
}

Rigidbody& Rigidbody::SetAngularVelocity(Vec3 value) {
    if (Accept(value)) angularVelocity = value;
    return *this;
}

void Rigidbody::AddForce(Vec3 force) {
    if (Accept(force)) pushes.force += force;
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (Accept(torque)) pushes.torque += torque;
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    // Written to `velocity` directly: an impulse of 6 on a mass of 2 adds 3 before any step runs.
    if (Accept(impulse)) velocity += impulse / mass;
}

void Rigidbody::AddTorqueImpulse(Vec3 impulse) {
    if (Accept(impulse)) pushes.torqueImpulse += impulse;
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius) {
    const Vec3 away = Self().Position() - center;
    // At distance 1 of radius 4 this is 0.75; beyond the radius the clamp gives 0.
    const float fade = radius > 0 ? Math::Clamp01(1 - away.Length() / radius) : 1;
    const Vec3 direction = away == Vec3::Zero ? Vec3::Up : away.Normalized();
    // Force times one step's time is an impulse.
    AddImpulse(direction * (force * fade * Time::StepSeconds));
}

void Rigidbody::WakeUp() {
    disturbed = true;
    sleeping = false;
}

bool Rigidbody::Accept(Vec3 value) {
    if (kinematic || !value.IsFinite()) return false;
    WakeUp();
    return true;
}

Rigidbody& Rigidbody::Changed() {
    if (actor) actor->Invalidate();
    WakeUp();
    return *this;
}

void Rigidbody::OnEnable() {
    WakeUp();
    PhysicsScene::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsScene::Current().Remove(*this);
}
