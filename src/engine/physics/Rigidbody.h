#pragma once

#include <memory>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class SimActor;

/// World axes along or about which a body does not move.
struct FrozenAxes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr FrozenAxes All() { return {true, true, true}; }
};

/// Lets physics move its node, with the colliders on and below it. To place a body, write its node's transform; a
/// moved parent carries it. Everything can be set at any time, also while the node is inactive.
class Rigidbody : public Component {
public:
    /// A kinematic body is moved by code alone. It has no velocity and ignores forces.
    bool IsKinematic() const { return kinematic; }
    Rigidbody& SetKinematic(bool on);
    float Mass() const { return mass; }
    Rigidbody& SetMass(float value);
    /// The rates per second at which speed and spin die away.
    Rigidbody& SetDrag(float linear, float angular);
    Rigidbody& SetUseGravity(bool on);
    Rigidbody& FreezePosition(FrozenAxes axes = FrozenAxes::All());
    Rigidbody& FreezeRotation(FrozenAxes axes = FrozenAxes::All());
    /// Radians per second, 7 at first. Jointed bodies have no such limit.
    Rigidbody& SetMaxSpin(float value);

    Vec3 Velocity() const { return velocity; }
    Rigidbody& SetVelocity(Vec3 value);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity; }
    Rigidbody& SetAngularVelocity(Vec3 value);

    /// Pushes during the next step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    /// Changes the velocity at once, by `impulse` / mass.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);
    /// One step's push away from `center`, fading to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius);

    /// True once it has lain still for half a second, until something disturbs it.
    bool IsSleeping() const { return sleeping; }
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    friend class SimActor;

    /// What waits for the next step.
    struct Pushes {
        Vec3 force;
        Vec3 torque;
        Vec3 torqueImpulse;
    };

    Rigidbody& Changed();
    /// Takes a change of motion unless the body is kinematic or the value is not finite.
    bool Accept(Vec3 value);

    bool kinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxSpin = 7;
    FrozenAxes frozenPosition;
    FrozenAxes frozenRotation;

    Vec3 velocity;
    Vec3 angularVelocity;
    Pushes pushes;
    bool disturbed = false;
    bool sleeping = false;
    Transient<std::shared_ptr<SimActor>> actor;
};
