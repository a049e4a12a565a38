/*
 * Holds the lists of running components and drives each step in a fixed order: changed colliders
 * are assigned to actors, bodies pushed, waiting joints loaded, the world stepped, moved nodes
 * written back, and events found and delivered. The lists hold plain pointers to objects that the
 * components own, so every `Remove` must erase the entry before it lets go of the object. Raycasts
 * bypass Bullet's world and test the colliders' shapes one by one.
 */
#include "engine/physics/bullet/PhysicsScene.h"

#include "engine/base/RunStatic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"

namespace {

/// Stands in for an unlimited ray.
constexpr float LongestRay = 1e6f;
/// Longer steps, at a raised time scale, are cut into parts.
constexpr double LongestStep = 1.0 / 45;

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

PhysicsScene::PhysicsScene() {
    layerMatrix.fill(LayerMask::All());
}

PhysicsScene& PhysicsScene::Current() {
    static auto& scene = RunStatic<PhysicsScene>();
    return scene;
}

void PhysicsScene::Add(Collider& collider) {
    collider.sim = std::make_shared<SimCollider>(collider);
    colliders.push_back(collider.sim.get());
}

void PhysicsScene::Remove(Collider& collider) {
    if (collider.sim->actor) collider.sim->actor->Remove(*collider.sim);
    std::erase(colliders, collider.sim.get());
    collider.sim.reset();
}

void PhysicsScene::Add(Rigidbody& body) {
    body.actor = std::make_shared<SimActor>(*this, body.Self(), &body);
    bodies.push_back(body.actor.get());
    for (Collider* collider : body.Self().GetAllInChildren<Collider>()) collider->Changed();
}

void PhysicsScene::Remove(Rigidbody& body) {
    for (SimCollider* collider : colliders) {
        if (collider->body != &body) continue;
        // With no body kept, `Assign` asks for the attached one again instead of using a pointer
        // to the one that left.
        collider->body = nullptr;
        collider->Invalidate();
    }
    std::erase(bodies, body.actor.get());
    body.actor.reset();
}

void PhysicsScene::Add(ConfigurableJoint& joint) {
    // Only listed here; `Step` loads it once both bodies are ready.
    joints.push_back({&joint});
}

void PhysicsScene::Remove(ConfigurableJoint& joint) {
    const auto entry = std::ranges::find(joints, &joint, &JointEntry::component);
    // The joint must have been added before. It leaves the world first, as erasing the entry
    // destroys its `sim`.
    Release(*entry);
    joints.erase(entry);
}

void PhysicsScene::SetLayersCollide(int first, int second, bool collide) {
    // Set in both rows to keep the matrix symmetric, since `FindTriggers` looks only at the
    // trigger's row.
    for (const auto [own, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = layerMatrix.at(own);
        mask = collide ? mask.With(other) : mask.Without(other);
    }
    for (SimCollider* collider : colliders) collider->Invalidate();
}

void PhysicsScene::Step(double seconds) {
    // A step of 0.05 gives 0.05 * 45 = 2.25, so 3 parts; a step of 0 gives none.
    const int count = static_cast<int>(std::ceil(seconds / LongestStep));
    // Asked before each part, because a listener may have disabled the last body. Without bodies,
    // triggers are not tested either.
    for (int i = 0; i < count && !bodies.empty(); ++i) {
        for (SimCollider* collider : colliders) {
            if (collider->TakeChange()) Assign(*collider);
        }
        for (SimActor* body : bodies) body->Push(seconds);
        for (JointEntry& joint : joints) {
            if (!joint.sim) Load(joint);
        }
        if (world.Step(seconds / count)) {
            PullMoved();
            events.FindCollisions(world);
        }
        // Runs even when the world did not step, as code may have moved nodes.
        events.FindTriggers(colliders, layerMatrix);
        events.Deliver();
    }
}

void PhysicsScene::Assign(SimCollider& collider) {
    // A body on the collider's own node is kept. One found higher up is looked up again, since a
    // nearer body may have appeared in between.
    if (!collider.body || &collider.body->Self() != &collider.node) collider.body = collider.component.AttachedBody();

    SimActor* actor = nullptr;
    // Triggers and ray-only colliders get no actor; `FindTriggers` and `Raycast` use their shapes
    // directly.
    if (!collider.component.IsTrigger() && !collider.component.IsRayOnly()) {
        if (!collider.body && !collider.obstacle) {
            collider.obstacle = std::make_shared<SimActor>(*this, collider.node, nullptr);
        }
        actor = collider.body ? collider.body->actor.get() : collider.obstacle.get();
    }
    if (actor != collider.actor) {
        if (collider.actor) collider.actor->Remove(collider);
        if (actor) actor->Add(collider);
    }
    if (actor) actor->Check(collider);
    // An obstacle is not in `bodies`, so the loop in `Step` does not reach it and it is pushed
    // here.
    if (actor && !collider.body) actor->Push(0);
}

void PhysicsScene::Load(JointEntry& joint) {
    const ConfigurableJoint& source = *joint.component;
    if (!joint.ownBody) joint.ownBody = source.Self().Get<Rigidbody>();
    const Rigidbody* own = joint.ownBody.Get();
    const Rigidbody* other = source.ConnectedBody();
    const auto isLoaded = [](const Rigidbody* body) { return body && body->actor && body->actor->Body(); };
    // `sim` stays null, so the next part of a step tries again. Between two kinematic bodies a
    // joint could move neither.
    if (!isLoaded(own) || !isLoaded(other) || own == other || (own->kinematic && other->kinematic)) return;

    const JointSettings& settings = source.settings;
    joint.sim = std::make_unique<SimJoint>(
        *own->actor->Body(), *other->actor->Body(), own->actor->FrameAt(settings.anchor, Quat::Identity),
        other->actor->FrameAt(source.connectedAnchor, source.connectedAxes), settings.linear, settings.angular);
    world.Add(*joint.sim, settings.bodiesCollide);
}

void PhysicsScene::Release(JointEntry& joint) {
    // The world refers to the joint until this call, so it must precede the reset.
    if (joint.sim) world.Remove(*joint.sim);
    joint.sim.reset();
}

void PhysicsScene::ReleaseJoints(const SimBody& body) {
    if (!body.jointed) return;
    for (JointEntry& joint : joints) {
        if (joint.sim && (&joint.sim->A() == &body || &joint.sim->B() == &body)) Release(joint);
    }
}

void PhysicsScene::PullMoved() {
    // Parents first, or a body below another would be moved twice.
    std::vector<std::pair<int, SimActor*>> moved;
    for (const SimBody* body : world.Moved()) {
        SimActor& actor = SimActor::Of(*body);
        moved.emplace_back(DepthOf(actor.Self()), &actor);
    }
    // Stable, so that bodies of equal depth keep the order in which the world lists them.
    std::ranges::stable_sort(moved, {}, &std::pair<int, SimActor*>::first);
    for (const auto& [depth, actor] : moved) actor->Pull();
}

std::optional<RaycastHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const Vec3 direction = ray.direction.Normalized();
    // Written as a negation so that a NaN distance is turned away too.
    if (direction == Vec3::Zero || !(direction + ray.origin).IsFinite() || !(maxDistance > 0)) return std::nullopt;

    const btVector3 from = ToBullet(ray.origin);
    // An infinite reach times a zero component of the direction would be NaN.
    double reach = std::min(maxDistance, LongestRay);
    std::optional<RaycastHit> nearest;
    for (SimCollider* collider : colliders) {
        const SimShape* shape = mask.Has(collider->node.layer) ? collider->Shape().get() : nullptr;
        const auto hit = shape ? shape->Cast(from, from + ToBullet(direction) * reach) : std::nullopt;
        if (!hit) continue;
        // Each hit shortens the ray, so a later hit needs no comparison: a reach of 100 hit at 0.3
        // becomes 30, and a hit at 0.5 of that becomes 15.
        reach *= hit->fraction;
        nearest = {collider->component, ToVec3(from + ToBullet(direction) * reach), ToVec3(hit->normal),
                   static_cast<float>(reach)};
    }
    return nearest;
}
