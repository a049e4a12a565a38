#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>

/// A Bullet body with what `SimWorld` needs to know about it.
class SimBody : public btRigidBody {
public:
    using btRigidBody::btRigidBody;

    static SimBody& Of(const btCollisionObject* object) {
        return *static_cast<SimBody*>(const_cast<btCollisionObject*>(object));
    }

    bool IsDynamic() const { return !isStaticOrKinematicObject(); }
    bool IsAwake() const { return IsDynamic() && isActive(); }
    bool CanTouch(const SimBody& other) const { return (touchesLayers & other.layerBit) != 0; }

    /// How far `shift` has brought whatever is now at a point of the body.
    btVector3 ShiftAt(const btVector3& point) const {
        return shifted ? point - shift.invXform(point) : btVector3(0, 0, 0);
    }

    std::uint32_t layerBit = 1;
    std::uint32_t touchesLayers = ~0u;
    /// Radius of a ball about the centre of mass that fits inside the shape.
    double innerRadius = 0;

    /// The move that code gave the body since the last step.
    btTransform shift = btTransform::getIdentity();
    bool shifted = false;
    bool jointed = false;

    /// As they were when the last step began.
    btVector3 startPosition{0, 0, 0};
    btVector3 startVelocity{0, 0, 0};
    bool startedAwake = false;
    /// Unit normal of the fixed surface that the body rests against; zero when there is none.
    btVector3 supportNormal{0, 0, 0};
    bool touching = false;
};
