#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class Rigidbody;
class SimCollider;

/// A shape that is solid, a trigger, or there for rays only; a unit box until it is given another. It follows its
/// node's pose, scale and layer, and is absent at zero scale. It is part of the nearest `Rigidbody` on or above its
/// node; with none it is an obstacle that only code moves.
///
///     node.Add<Collider>().SetSphere(2).SetTrigger(true);
class Collider : public Component {
public:
    Collider& SetBox(Vec3 size, Vec3 center = {});
    Collider& SetSphere(float radius, Vec3 center = {});
    /// The height includes the caps.
    Collider& SetCapsule(float radius, float height, ColliderAxis axis = ColliderAxis::Y, Vec3 center = {});
    Collider& SetCylinder(float radius, float height, ColliderAxis axis = ColliderAxis::Y, Vec3 center = {});
    /// The convex hull of a mesh.
    Collider& SetConvex(std::shared_ptr<const Mesh> mesh);
    /// The triangles themselves, for obstacles and rays: a dynamic body and triggers ignore them.
    Collider& SetMesh(std::shared_ptr<const Mesh> mesh);
    const ColliderShape& Shape() const { return shape; }

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool on);
    /// Seen by rays and by nothing else.
    bool IsRayOnly() const { return rayOnly; }
    Collider& SetRayOnly(bool on);
    /// A body of several colliders has the material and layer of its first.
    const PhysicsMaterial& Material() const { return material; }
    Collider& SetMaterial(PhysicsMaterial value);

    /// Null when it belongs to none.
    Rigidbody* AttachedBody() const;
    /// As the node stands now; a point when the collider is not running or has no size.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;

    Collider& SetShape(ColliderShape value);
    Collider& Changed();

    ColliderShape shape;
    PhysicsMaterial material;
    bool trigger = false;
    bool rayOnly = false;
    Transient<std::shared_ptr<SimCollider>> sim;
};
