#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/bullet/SimCollider.h"
#include "engine/physics/bullet/SimWorld.h"
#include "engine/scene/Ref.h"

class PhysicsScene;
class btCollisionShape;

/// Keeps one Bullet body and one node in step: a `Rigidbody` with its colliders, or a collider that has no body.
/// Any change but a move is dealt with in one way, by making the Bullet body anew before the next step.
class SimActor {
public:
    /// `rigidbody` is null for an obstacle.
    SimActor(PhysicsScene& scene, Node& node, Rigidbody* rigidbody);
    ~SimActor();

    static SimActor& Of(const btCollisionObject& body) { return *static_cast<SimActor*>(body.getUserPointer()); }

    void Add(SimCollider& collider);
    void Remove(SimCollider& collider);
    /// Invalidates the actor if that collider was resized or moved within it.
    void Check(SimCollider& collider);
    void Invalidate() { stale = true; }

    /// Before a step: takes over what code did to the node and the component.
    void Push(double seconds);
    /// After a step in which the body moved: writes the node and the component.
    void Pull();

    /// Null while it is out of the simulation.
    SimBody* Body() const { return body.get(); }
    /// A frame given in the node's scaled space, in the Bullet body's.
    btTransform FrameAt(Vec3 point, Quat axes) const;
    /// The collider behind a contact's child index.
    Collider& ColliderAt(int index) const;
    const Node& Self() const { return node; }

private:
    struct Part {
        SimCollider* collider;
        std::shared_ptr<SimShape> shape;
        /// In the node's unscaled frame.
        btTransform pose;
    };

    bool IsDynamic() const;
    bool IsParentResizing();
    btTransform BodyPose() const;
    void Load();
    void Unload();
    void CollectParts();
    btCollisionShape& AssembleShape();
    void ApplySurface();
    void ApplyDynamics();
    void FollowNode();
    void ApplyPushes(double seconds);
    void LimitSpin();

    PhysicsScene& scene;
    Node& node;
    Rigidbody* rigidbody;
    std::vector<SimCollider*> colliders;

    std::vector<Part> parts;
    std::unique_ptr<btCollisionShape> assembly;
    std::unique_ptr<SimBody> body;
    btVector3 centerOfMass{0, 0, 0};

    bool stale = true;
    /// Under a parent that has no volume.
    bool flattened = false;
    std::uint32_t worldVersion = 0;
    std::uint32_t localVersion = 0;
    Ref<Node> parent;
    Vec3 parentScale = Vec3::One;
};
