/*
 * Compares what touches or overlaps after a step with what was kept from the step before, and
 * queues a notice for each difference. `FindCollisions` reads Bullet's manifolds, while
 * `FindTriggers` tests the trigger shapes itself. `Deliver` comes after both, because listeners
 * may stop or destroy colliders; notices therefore hold `Ref`s, which `Notify` checks again before
 * every call. The pairs kept between steps must stay sorted, as they are searched by bisection.
 */
#include "engine/physics/bullet/ContactEvents.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/base/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/SimActor.h"

namespace {

/// Whether a piece that is fast enough to skip a thin trigger passed through it in the last step.
bool Crossed(const SimShape& trigger, const SimCollider& other) {
    // Follows only the line of the body's centre from the start of the step to its end. A collider
    // without an actor, or with a sleeping body, never counts as crossing.
    const SimBody* body = other.actor ? other.actor->Body() : nullptr;
    return body && body->IsAwake() && trigger.Cast(body->startPosition, body->getCenterOfMassPosition());
}

bool HasMoved(const SimCollider& collider) {
    return collider.testedVersion != collider.node.WorldVersion();
}

template <class Listener>
void CollectListeners(const Node& node, std::vector<Ref<Component>>& listeners) {
    for (const auto& component : node.Components()) {
        // Held as `Ref`s, since one listener may destroy the next before its turn.
        if (dynamic_cast<Listener*>(component.get())) listeners.emplace_back(*component);
    }
}

/// Calls the listeners on a collider's node and on its body's, for as long as both colliders are there.
template <class Listener>
void Notify(const Ref<Collider>& own, const Ref<Collider>& other, auto call) {
    const auto bothRun = [&] { return own && other && own->IsRunning() && other->IsRunning(); };
    if (!bothRun()) return;

    std::vector<Ref<Component>> listeners;
    CollectListeners<Listener>(own->Self(), listeners);
    const Rigidbody* body = own->AttachedBody();
    // A body on the collider's own node is skipped, or its listeners would be called twice.
    if (body && &body->Self() != &own->Self()) CollectListeners<Listener>(body->Self(), listeners);
    for (const Ref<Component>& listener : listeners) {
        Component* component = listener.Get();
        if (!component || !component->IsRunning() || !bothRun()) continue;
        Guarded("contact", [&] { call(dynamic_cast<Listener&>(*component)); }, &typeid(*component));
    }
}

}  // namespace

ContactEvents::Pair ContactEvents::PairOf(const Collider& a, const Collider& b) {
    // One key for both orders: ids 7 and 3 give (3, 7) whichever comes first.
    return a.Id() < b.Id() ? Pair(a.Id(), b.Id()) : Pair(b.Id(), a.Id());
}

void ContactEvents::FindCollisions(const SimWorld& world) {
    std::vector<Pair> now;
    for (const btPersistentManifold* manifold : world.Manifolds()) {
        // A manifold can exist while its shapes are merely near each other; it counts as touching
        // once it has a point.
        if (manifold->getNumContacts() == 0) continue;
        const btManifoldPoint& contact = manifold->getContactPoint(0);
        const SimBody& a = SimBody::Of(manifold->getBody0());
        const SimBody& b = SimBody::Of(manifold->getBody1());
        Collider& colliderA = SimActor::Of(a).ColliderAt(contact.m_index0);
        Collider& colliderB = SimActor::Of(b).ColliderAt(contact.m_index1);
        now.push_back(PairOf(colliderA, colliderB));
        // `touching` still holds the last step's pairs here, so a lasting contact is not posted
        // again. A pair that parts drops out without a notice and is posted afresh at its next
        // touch.
        if (std::ranges::binary_search(touching, now.back())) continue;
        // Seen from A: Bullet's normal on B points towards A, and the velocity is that of B
        // relative to A.
        Post({Notice::Kind::Collision, colliderA, colliderB, ToVec3(contact.m_positionWorldOnB),
              ToVec3(contact.m_normalWorldOnB), ToVec3(b.startVelocity - a.startVelocity)});
    }
    std::ranges::sort(now);
    touching = std::move(now);
}

void ContactEvents::FindTriggers(std::span<SimCollider* const> colliders, std::span<const LayerMask> layerMatrix) {
    std::vector<SimCollider*> triggers;
    std::vector<SimCollider*> withBody;
    for (SimCollider* collider : colliders) {
        if (collider->component.IsTrigger()) triggers.push_back(collider);
        if (collider->body) withBody.push_back(collider);
    }

    std::vector<Overlap> now;
    for (SimCollider* trigger : triggers) {
        // A trigger without a body is tested only against colliders that have one, so two
        // colliders without bodies never trigger each other.
        for (SimCollider* other : trigger->body ? colliders : std::span<SimCollider* const>(withBody)) {
            // Equal bodies rule out the trigger itself and its siblings on the same body.
            if (other->body == trigger->body || !layerMatrix[trigger->node.layer].Has(other->node.layer)) continue;
            if (!IsInside(*trigger, *other)) continue;
            const Pair pair = PairOf(trigger->component, other->component);
            // Two triggers can find each other from both sides; the second find is dropped, so
            // that the pair is posted once.
            const bool seenFromOther =
                other->component.IsTrigger() && std::ranges::count(now, pair, &Overlap::pair) > 0;
            if (!seenFromOther) now.push_back({pair, trigger->component, other->component});
        }
    }
    if (!triggers.empty()) {
        // Recorded only after all pairs are tested. Done inside the loop, it would make a moved
        // collider look still to the triggers that follow.
        for (SimCollider* collider : colliders) collider->testedVersion = collider->node.WorldVersion();
    }
    Compare(std::move(now));
}

bool ContactEvents::IsInside(SimCollider& trigger, SimCollider& other) const {
    if (other.component.IsRayOnly()) return false;
    // When neither has moved since the last test, the last answer stands and the shape test is
    // spared.
    if (!HasMoved(trigger) && !HasMoved(other)) {
        return std::ranges::binary_search(overlappingPairs, PairOf(trigger.component, other.component));
    }
    const SimShape* volume = trigger.Shape().get();
    const SimShape* shape = other.Shape().get();
    return volume && shape && (volume->Overlaps(*shape) || Crossed(*volume, other));
}

void ContactEvents::Compare(std::vector<Overlap> now) {
    std::vector<Pair> pairs;
    for (const Overlap& overlap : now) {
        pairs.push_back(overlap.pair);
        // Still the last step's pairs, which are replaced only at the end of this method.
        if (std::ranges::binary_search(overlappingPairs, overlap.pair)) continue;
        Post({Notice::Kind::TriggerEnter, overlap.trigger, overlap.other});
    }
    // Must come before the loop below, which bisects `pairs`.
    std::ranges::sort(pairs);
    for (const Overlap& overlap : overlaps) {
        if (std::ranges::binary_search(pairs, overlap.pair)) continue;
        Post({Notice::Kind::TriggerExit, overlap.trigger, overlap.other});
    }
    overlappingPairs = std::move(pairs);
    overlaps = std::move(now);
}

void ContactEvents::Post(const Notice& notice) {
    notices.push_back(notice);
    // The mirrored copy: own and other change places, and the normal and velocity change sign. For
    // triggers both vectors are zero.
    notices.push_back({notice.kind, notice.other, notice.own, notice.point, -notice.normal, -notice.relativeVelocity});
}

void ContactEvents::Deliver() {
    // The queue is emptied before the first call, so anything posted by a listener's doing goes to
    // a fresh list and not into the one being walked.
    for (const Notice& notice : std::exchange(notices, {})) Deliver(notice);
}

void ContactEvents::Deliver(const Notice& notice) {
    if (notice.kind == Notice::Kind::Collision) {
        Notify<CollisionListener>(notice.own, notice.other, [&](CollisionListener& listener) {
            listener.OnCollisionEnter({*notice.other, notice.point, notice.normal, notice.relativeVelocity});
        });
    } else if (notice.kind == Notice::Kind::TriggerEnter) {
        Notify<TriggerListener>(notice.own, notice.other,
                                [&](TriggerListener& listener) { listener.OnTriggerEnter(*notice.other); });
    } else {
        Notify<TriggerListener>(notice.own, notice.other,
                                [&](TriggerListener& listener) { listener.OnTriggerExit(*notice.other); });
    }
}
