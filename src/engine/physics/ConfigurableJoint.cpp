/*
 * Ties a joint to another body and keeps it in the physics scene while enabled. `Connect` records
 * the rest pose in the other node's space.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsScene.h"
#include "engine/scene/Node.h"

ConfigurableJoint& ConfigurableJoint::Connect(Rigidbody& other, const JointSettings& newSettings) {
    // A running joint leaves the scene before its data changes and is added again afterwards, so
    // the scene takes it up with the new settings.
    if (IsRunning()) OnDisable();
    connected = other;
    settings = newSettings;
    const DVec3 anchor = Self().WorldMatrix().PrecisePoint(DVec3::From(settings.anchor));
    connectedAnchor = other.Self().WorldMatrix().InversePrecisePoint(anchor).ToVec3();
    connectedAxes = other.Self().Rotation().Inverse() * Self().Rotation();
    if (IsRunning()) OnEnable();
    return *this;
}

Rigidbody* ConfigurableJoint::ConnectedBody() const {
    return connected.Get();
}

void ConfigurableJoint::OnEnable() {
    PhysicsScene::Current().Add(*this);
}

void ConfigurableJoint::OnDisable() {
    PhysicsScene::Current().Remove(*this);
}
