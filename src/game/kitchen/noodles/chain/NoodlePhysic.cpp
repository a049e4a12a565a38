/*
 * Simulates a noodle as a row of jointed capsules. The newest link is a kinematic child of the
 * nozzle, and Extrude pushes it forward until there is room for AddChain to put another behind it
 * and release the older one to physics. EndExtrude releases the last link and starts the freeze
 * timers. Each update copies the links' positions into points, from which the tube is drawn.
 */
#include "game/kitchen/noodles/chain/NoodlePhysic.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/kitchen/dishes/SoupOrder.h"
#include "game/kitchen/noodles/press/NoodleExtruder.h"

namespace {

/// A link's capsule, in radii and in link lengths.
constexpr float CapsuleRadius = 0.8f, CapsuleHeight = 1.5f;
constexpr float WriggleForce = 10;
constexpr float LongestStretch = 3;

}  // namespace

void NoodlePhysic::AddChain(NoodleExtruder& noodleExtruder) {
    const float length = noodleData->segmentLenght;
    Node& link = noodleExtruder.Self().AddChild(fmt::format("Chain {}", chains.size()), Vec3::Back * (length / 2));
    Collider& collider = link.Add<Collider>();
    collider.SetCapsule(noodleData->segmentRadius * CapsuleRadius, length * CapsuleHeight, ColliderAxis::Z);
    Rigidbody& body = link.Add<Rigidbody>().SetKinematic(true).SetDrag(DRAG, ANGULAR_DRAG);

    // This runs before the insertion, so front() is still the previous link. The first link of a
    // noodle has nothing to be joined to.
    if (IsWhole()) {
        const JointAxis swing = JointAxis::Limited(angle);
        link.Add<ConfigurableJoint>().Connect(
            *chains.front().rigidbody,
            {.anchor = Vec3::Forward * (length / 2), .angular = {swing, swing, JointAxis::Locked()}});
        Release(chains.front());
    }
    // Both lists grow at the front, so that an index means the same link in each, as OnUpdate
    // expects.
    chains.insert(chains.begin(), {.rigidbody = body, .collider = collider, .transform = link});
    points.insert(points.begin(), Self().InverseTransformPoint(link.Position()));
}

void NoodlePhysic::Extrude(NoodleExtruder& noodleExtruder) {
    if (!IsWhole()) return;
    Node& newest = *chains.front().transform;
    newest.SetLocalPosition(newest.LocalPosition() + Vec3::Forward * (noodleExtruder.speed * Time::Delta()));
    // A link starts half a length behind the nozzle and is followed once it is half a length
    // ahead. With a length of 0.5 it travels from -0.25 to 0.25, where its rear end meets the
    // front end of the new link.
    if (newest.LocalPosition().z > noodleData->segmentLenght / 2) AddChain(noodleExtruder);
}

void NoodlePhysic::EndExtrude() {
    if (IsWhole()) Release(chains.front());
    ActiveFreezeTimer();
}

void NoodlePhysic::Release(const NoodleChain& link) {
    link.transform->SetParent(Self());
    link.rigidbody->SetKinematic(false);
}

void NoodlePhysic::ActiveFreezeTimer() {
    if (IsSoupOrder()) return;
    // Marks only the links that exist now; those added later wait for another call.
    for (NoodleChain& link : chains) link.isActiveTimer = true;
}

int NoodlePhysic::CountChainsWithin(const Bounds& bounds) const {
    return int(std::ranges::count_if(chains, [&](const NoodleChain& link) {
        return link.collider && link.collider->WorldBounds().Intersects(bounds);
    }));
}

bool NoodlePhysic::IsFrozen() const {
    // Being kinematic is what counts as frozen, so this also holds for an empty chain and for a
    // lone link still on the nozzle.
    return std::ranges::all_of(chains, [](const NoodleChain& link) { return link.rigidbody->IsKinematic(); });
}

void NoodlePhysic::OnPhysicsStep() {
    if (!IsWhole()) return;
    for (NoodleChain& link : chains) {
        // A link on the nozzle is kinematic, so its countdown does not run until it is released.
        if (!link.isActiveTimer || link.rigidbody->IsKinematic()) continue;
        if (link.timeToFreeze < 0) {
            link.rigidbody->SetKinematic(true);
        } else {
            link.rigidbody->AddForce(Random().OnSphere() * WriggleForce);
            link.timeToFreeze -= Time::Delta();
        }
    }
}

void NoodlePhysic::OnUpdate() {
    if (!IsWhole() || IsFrozen()) return;
    for (size_t i = 0; i < chains.size(); ++i) {
        const Node& link = *chains[i].transform;
        // The newest link may still be under the nozzle, and its position then has to be converted
        // into this node's space.
        points[i] = link.Parent() == &Self() ? link.LocalPosition() : Self().InverseTransformPoint(link.Position());
    }
    GuardStretch();
}

void NoodlePhysic::GuardStretch() {
    // Goes from newest to oldest, so each link is measured against a neighbour that has already
    // been corrected. With a length of 0.5, a gap of 4 is cut to 0.5, and the link's speed is
    // cleared so that it does not carry on outwards.
    for (size_t i = 1; i < chains.size(); ++i) {
        const Vec3 newer = chains[i - 1].transform->Position();
        const Vec3 gap = chains[i].transform->Position() - newer;
        if (gap.Length() <= LongestStretch) continue;
        chains[i].transform->SetPosition(newer + gap.Normalized() * noodleData->segmentLenght);
        chains[i].rigidbody->SetVelocity({}).SetAngularVelocity({});
    }
}

void NoodlePhysic::OnDestroy() {
    // The newest link may still be the nozzle's child.
    if (IsWhole()) Destroy(chains.front().transform);
}
