/*
 * Holds what a collider is and keeps the physics scene informed. Enabling adds it to the current
 * scene and disabling removes it. The setters store their value and go through `Changed`, which
 * invalidates the simulated counterpart if there is one, and they return the collider for
 * chaining.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/PhysicsScene.h"
#include "engine/scene/Node.h"

using Kind = ColliderShape::Kind;

Collider& Collider::SetBox(Vec3 size, Vec3 center) {
    return SetShape({.kind = Kind::Box, .center = center, .size = size});
}

Collider& Collider::SetSphere(float radius, Vec3 center) {
    return SetShape({.kind = Kind::Sphere, .center = center, .radius = radius});
}

Collider& Collider::SetCapsule(float radius, float height, ColliderAxis axis, Vec3 center) {
    return SetShape({.kind = Kind::Capsule, .center = center, .radius = radius, .height = height, .axis = axis});
}

Collider& Collider::SetCylinder(float radius, float height, ColliderAxis axis, Vec3 center) {
    return SetShape({.kind = Kind::Cylinder, .center = center, .radius = radius, .height = height, .axis = axis});
}

Collider& Collider::SetConvex(std::shared_ptr<const Mesh> mesh) {
    return SetShape({.kind = Kind::Convex, .mesh = std::move(mesh)});
}

Collider& Collider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    return SetShape({.kind = Kind::Triangles, .mesh = std::move(mesh)});
}

// The whole shape is replaced, so whatever a setter does not name returns to its default:
// `SetSphere` after `SetMesh` also lets go of the mesh.
Collider& Collider::SetShape(ColliderShape value) {
    shape = std::move(value);
    return Changed();
}

Collider& Collider::SetTrigger(bool on) {
    // `std::exchange` stores the new value and returns the old one, so setting the same value
    // again invalidates nothing.
    return std::exchange(trigger, on) == on ? *this : Changed();
}

Collider& Collider::SetRayOnly(bool on) {
    return std::exchange(rayOnly, on) == on ? *this : Changed();
}

Collider& Collider::SetMaterial(PhysicsMaterial value) {
    material = value;
    return Changed();
}

Collider& Collider::Changed() {
    if (sim) sim->Invalidate();
    return *this;
}

// Starts at the collider's own node and climbs. A body that is not running is passed over, so one
// higher up can take its place.
Rigidbody* Collider::AttachedBody() const {
    for (const Node* node = &Self(); node; node = node->Parent()) {
        auto* body = node->Get<Rigidbody>();
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

// Without a placed shape the result is a box of no size at the node's position, not one around the
// world's origin.
Bounds Collider::WorldBounds() const {
    const SimShape* placed = sim ? sim->Shape().get() : nullptr;
    if (!placed) return Bounds::FromCenter(Self().Position(), Vec3::Zero);
    return {ToVec3(placed->Min()), ToVec3(placed->Max())};
}

void Collider::OnEnable() {
    PhysicsScene::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsScene::Current().Remove(*this);
}
