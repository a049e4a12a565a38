/*
 * Builds a Bullet body from a node's colliders and carries state both ways around a step. Push
 * runs before the step: it drops the body, rebuilds it through Load or moves it to the node, then
 * hands over velocities and forces; Pull writes the result back afterwards. Adding, checking or
 * unloading raises `stale`, and the next Push acts on it. Body space has its origin at
 * `centerOfMass`, not at the node, so poses crossing between the two are shifted by that vector.
 * Node versions tell outside moves from Pull's own.
 */
#include "engine/physics/bullet/SimActor.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace {

/// Pose differences up to this are rounding in the nodes' single-precision rotations.
constexpr double PoseNoise = 1e-5;
/// A collider that moved more than this within its body has the body made anew.
constexpr double PartTolerance = 1e-3;
constexpr float ResizeTolerance = 1e-4f;
constexpr float MinParentScale = 1e-3f;
/// The ball that gives a body without colliders an inertia.
constexpr double BareRadius = 0.5;

btVector3 FreeAxes(FrozenAxes frozen) {
    return {frozen.x ? 0.0 : 1.0, frozen.y ? 0.0 : 1.0, frozen.z ? 0.0 : 1.0};
}

/// Bullet's damping is the share lost in a second.
double DampingOf(float rate) {
    // Bullet keeps pow(1 - damping, dt) of the speed, so this gives a decay of exp(-rate * dt)
    // whatever the step. A rate of 0.5 becomes 0.393, which leaves 0.607 after a second.
    return 1 - std::exp(-static_cast<double>(rate));
}

}  // namespace

SimActor::SimActor(PhysicsScene& scene, Node& node, Rigidbody* rigidbody)
    : scene(scene), node(node), rigidbody(rigidbody) {}

SimActor::~SimActor() {
    Unload();
    for (SimCollider* collider : colliders) collider->actor = nullptr;
}

void SimActor::Add(SimCollider& collider) {
    colliders.push_back(&collider);
    collider.actor = this;
    stale = true;
}

void SimActor::Remove(SimCollider& collider) {
    // Unloading cannot wait for the next Push as it does in Add: `parts` holds a raw pointer to
    // this collider, and the body may use its shape.
    Unload();
    std::erase(colliders, &collider);
    collider.actor = nullptr;
}

void SimActor::Check(SimCollider& collider) {
    if (stale) return;
    const auto part = std::ranges::find(parts, &collider, &Part::collider);
    const std::shared_ptr<SimShape>& shape = collider.Shape();
    if (part == parts.end()) {
        // No part yet: a rebuild is due only if CollectParts would now accept the shape, so a
        // concave one on a dynamic body does not force a rebuild at each check.
        stale = shape && (shape->Bullet().isConvex() || !IsDynamic());
    } else if (part->shape != shape) {
        stale = true;
    } else if (&collider.node != &node) {
        stale = !AreClose(PoseOf(node).inverseTimes(shape->Pose()), part->pose, PartTolerance);
    }
}

void SimActor::Push(double seconds) {
    const bool moved = std::exchange(worldVersion, node.WorldVersion()) != node.WorldVersion();
    // While a parent grows or shrinks its bodies only ride along: contacts and joints would fight the change of size.
    if (rigidbody && ((moved && IsParentResizing()) || flattened)) {
        Unload();
        return;
    }
    if (moved && !node.Position().IsFinite()) Unload();
    if (stale) {
        Load();
    } else if (moved && body) {
        FollowNode();
    }
    // Recorded last, because FollowNode compares the old value to see whether the node itself was
    // moved.
    localVersion = node.LocalVersion();
    if (body && IsDynamic()) ApplyPushes(seconds);
}

void SimActor::Pull() {
    LimitSpin();
    const btTransform& pose = body->getWorldTransform();
    // The node's origin lies at -centerOfMass in body space: with a centre of (0, 1, 0) and an
    // unturned body at (0, 5, 0), the node goes to (0, 4, 0).
    node.SetPrecisePosition(ToDVec3(pose * -centerOfMass)).SetRotation(ToQuat(pose.getRotation()));
    // Taking the versions after the write keeps the next Push from seeing it as a move by code.
    worldVersion = node.WorldVersion();
    localVersion = node.LocalVersion();
    rigidbody->velocity = ToVec3(body->getLinearVelocity());
    rigidbody->angularVelocity = ToVec3(body->getAngularVelocity());
    rigidbody->sleeping = !body->isActive();
}

btTransform SimActor::FrameAt(Vec3 point, Quat axes) const {
    return btTransform(ToBullet(axes), ToBullet(point * node.WorldScale()) - centerOfMass);
}

Collider& SimActor::ColliderAt(int index) const {
    return parts[index >= 0 && index < std::ssize(parts) ? index : 0].collider->component;
}

bool SimActor::IsDynamic() const {
    return rigidbody && !rigidbody->kinematic;
}

bool SimActor::IsParentResizing() {
    const Vec3 scale = node.Parent() ? node.Parent()->WorldScale() : Vec3::One;
    flattened = scale.Abs().MinComponent() < MinParentScale;
    // A new parent may bring another scale without anything growing, so only a change under the
    // same parent counts.
    const bool sameParent = std::exchange(parent, node.Parent()) == Ref<Node>(node.Parent());
    // `parentScale` is renewed only past the tolerance, so slow growth adds up until it is
    // noticed.
    const bool resized = (scale - parentScale).Length() > ResizeTolerance * scale.Length();
    if (resized) parentScale = scale;
    return sameParent && resized;
}

btTransform SimActor::BodyPose() const {
    const btTransform pose = PoseOf(node);
    return btTransform(pose.getBasis(), pose * centerOfMass);
}

void SimActor::Load() {
    if (!node.Position().IsFinite()) return;
    Unload();
    stale = false;
    CollectParts();
    if (parts.empty() && !rigidbody) return;

    btCollisionShape& shape = AssembleShape();
    const double mass = IsDynamic() ? rigidbody->mass : 0;
    btVector3 inertia(0, 0, 0);
    if (IsDynamic() && !FreeAxes(rigidbody->frozenRotation).isZero()) shape.calculateLocalInertia(mass, inertia);
    body = std::make_unique<SimBody>(mass, nullptr, &shape, inertia);
    body->setUserPointer(this);
    body->setCenterOfMassTransform(BodyPose());
    ApplySurface();
    if (IsDynamic()) ApplyDynamics();
    scene.World().Add(*body, ToBullet(IsDynamic() && rigidbody->useGravity ? Physics::Gravity : Vec3::Zero));
}

void SimActor::Unload() {
    stale = true;
    if (body) {
        scene.ReleaseJoints(*body);
        scene.World().Remove(*body);
    }
    // Order matters: the body points to its shape, and a compound to its children, which `parts`
    // keeps alive.
    body.reset();
    assembly.reset();
    parts.clear();
}

void SimActor::CollectParts() {
    const btTransform pose = PoseOf(node);
    double bulk = 0;
    centerOfMass.setZero();
    for (SimCollider* collider : colliders) {
        const std::shared_ptr<SimShape>& shape = collider->Shape();
        if (!shape || (IsDynamic() && !shape->Bullet().isConvex())) continue;
        parts.push_back({collider, shape, pose.inverseTimes(shape->Pose())});
        // A mean weighted by box volume: bulks of 1 at x = 0 and 3 at x = 2 give (0 + 6) / 4 =
        // 1.5.
        centerOfMass += parts.back().pose.getOrigin() * shape->Bulk();
        bulk += shape->Bulk();
    }
    if (bulk > 0) centerOfMass /= bulk;
}

btCollisionShape& SimActor::AssembleShape() {
    // A lone shape on this node has the node's rotation and its origin is the centre of mass, so
    // it already matches body space. On another node it may be turned, and needs a compound.
    if (parts.size() == 1 && &parts[0].collider->node == &node) return parts[0].shape->Bullet();
    if (parts.empty()) {
        assembly = std::make_unique<btSphereShape>(BareRadius);
        return *assembly;
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (const Part& part : parts) {
        compound->addChildShape(btTransform(part.pose.getBasis(), part.pose.getOrigin() - centerOfMass),
                                &part.shape->Bullet());
    }
    assembly = std::move(compound);
    return *assembly;
}

void SimActor::ApplySurface() {
    if (parts.empty()) {
        body->layerBit = body->touchesLayers = 0;
        return;
    }
    const SimCollider& first = *parts[0].collider;
    body->layerBit = LayerMask::Of({first.node.layer}).bits;
    body->touchesLayers = scene.LayersTouching(first.node.layer).bits;
    body->innerRadius = parts[0].shape->InnerRadius();
    for (const Part& part : parts) body->innerRadius = std::min(body->innerRadius, part.shape->InnerRadius());
    // Bullet multiplies the two surfaces' friction.
    body->setFriction(std::sqrt(std::max(first.component.Material().friction, 0.f)));
    body->setRestitution(Math::Clamp01(first.component.Material().bounciness));
}

void SimActor::ApplyDynamics() {
    body->setDamping(DampingOf(rigidbody->drag), DampingOf(rigidbody->angularDrag));
    body->setLinearFactor(FreeAxes(rigidbody->frozenPosition));
    body->setAngularFactor(FreeAxes(rigidbody->frozenRotation));
    rigidbody->WakeUp();
}

void SimActor::FollowNode() {
    const btTransform pose = BodyPose();
    if (AreClose(pose, body->getWorldTransform(), PoseNoise)) return;
    scene.World().Shift(*body, pose);
    if (!IsDynamic()) return;

    // A changed local version means that the node itself was moved: the body wakes and keeps its
    // velocity.
    if (localVersion != node.LocalVersion()) {
        rigidbody->WakeUp();
    } else if (!rigidbody->disturbed) {
        // Carried by a parent: its motion turns with it.
        body->setLinearVelocity(body->shift.getBasis() * body->getLinearVelocity());
        body->setAngularVelocity(body->shift.getBasis() * body->getAngularVelocity());
    }
}

void SimActor::ApplyPushes(double seconds) {
    if (!std::exchange(rigidbody->disturbed, false)) return;
    const Rigidbody::Pushes pushes = std::exchange(rigidbody->pushes, {});
    // Velocities are set first since the impulses add to them. A force of 10 over 0.02 s gives an
    // impulse of 0.2; `torqueImpulse` is one already and is not multiplied by time.
    body->setLinearVelocity(ToBullet(rigidbody->velocity) * body->getLinearFactor());
    body->setAngularVelocity(ToBullet(rigidbody->angularVelocity) * body->getAngularFactor());
    body->applyCentralImpulse(ToBullet(pushes.force) * seconds);
    body->applyTorqueImpulse(ToBullet(pushes.torque) * seconds + ToBullet(pushes.torqueImpulse));
    LimitSpin();
    body->activate();
}

void SimActor::LimitSpin() {
    const double spin = body->getAngularVelocity().length();
    if (spin > rigidbody->maxSpin && !body->jointed) {
        body->setAngularVelocity(body->getAngularVelocity() * (rigidbody->maxSpin / spin));
    }
}
