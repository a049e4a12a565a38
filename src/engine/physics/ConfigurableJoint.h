#pragma once

#include <array>

#include "engine/math/Quat.h"
#include "engine/physics/JointAxis.h"
#include "engine/scene/Component.h"

class Rigidbody;

/// What a joint allows along and about the x, y and z of its own node. Everything is locked at first.
struct JointSettings {
    /// In the space of the joint's node.
    Vec3 anchor{};
    std::array<JointAxis, 3> linear{};
    /// A limit of 180 degrees or more is no limit.
    std::array<JointAxis, 3> angular{};
    /// Leave it off for links that overlap: they would push each other for ever.
    bool bodiesCollide = false;
};

/// Joins the body of its node to another. Gaps are closed after every step. It rests while both ends are kinematic
/// or either is switched off or gone.
class ConfigurableJoint : public Component {
public:
    /// The two nodes' present poses become the joint's rest pose.
    ConfigurableJoint& Connect(Rigidbody& other, const JointSettings& newSettings = {});
    /// Null before `Connect` and once that body is gone.
    Rigidbody* ConnectedBody() const;
    const JointSettings& Settings() const { return settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;

    Ref<Rigidbody> connected;
    JointSettings settings;
    /// The anchor and the joint's axes in the space of the connected body's node.
    Vec3 connectedAnchor;
    Quat connectedAxes;
};
