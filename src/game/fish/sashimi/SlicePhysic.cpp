#include "game/fish/sashimi/SlicePhysic.h"

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/fish/sashimi/SliceRender.h"

namespace {

constexpr float BendDegrees = 2;
/// Per second: how quickly the drawn links catch up with their bodies.
constexpr float FollowRate = 10;
/// A cut that grazes the top still gives its link a body.
constexpr float ThinnestLink = 0.05f;
/// Keeps a hanging strip from swinging for ever, and a served one from rolling off its neighbours.
constexpr float Drag = 0.4f, AngularDrag = 8;
constexpr PhysicsMaterial Sticky{.friction = 1, .bounciness = 0};
/// A dropped strip has come to rest once all its links have been asleep, or slower than these (units and radians a
/// second), for so many steps in a row.
constexpr float StillSpeed = 0.3f, StillSpin = 1;
constexpr int StillSteps = 15;
/// A dropped strip falls this long with free links, which settle into their joints as they would all the way down,
/// before it falls whole.
constexpr float SettlingSeconds = 0.4f;

}  // namespace

void SlicePhysic::AddChain(Vec3 a, Vec3 b, float stripWidth, float lenght) {
    width = stripWidth;
    pointsA.insert(pointsA.begin(), a);
    pointsB.insert(pointsB.begin(), b);

    const Vec3 middle = (a + b) / 2;
    Node& link = Self().AddChild(fmt::format("Chain {}", chains.size()), middle);
    link.Add<Collider>().SetBox({width, Math::Max(Vec3::Distance(a, b), ThinnestLink), lenght}).SetMaterial(Sticky);
    Rigidbody& body = link.Add<Rigidbody>().SetKinematic(true).SetDrag(Drag, AngularDrag);
    if (!lastRigdbody) lastRigdbody = body;
    firstRigdbody = body;

    if (!chains.empty()) {
        const Ref<Rigidbody> previous = chains.front().rigidbody;
        link.Add<ConfigurableJoint>().Connect(*previous, {.angular = {JointAxis::Limited(BendDegrees)}});
        if (previous != lastRigdbody) previous->SetKinematic(false);
    }
    chains.insert(chains.begin(), {body, a - middle, b - middle, middle, link.LocalRotation(), {}, width / 2});
}

void SlicePhysic::RecanculatePivot() {
    Bounds span;
    for (const Chain& link : chains) span.Encapsulate(link.position);
    const Vec3 centre = span.Center();

    Self().SetPosition(Self().TransformPoint(centre));
    for (Chain& link : chains) {
        link.position = link.offset = link.position - centre;
        link.rigidbody->Self().SetLocalPosition(link.position);
    }
    Redraw();
}

void SlicePhysic::Drop(float freeHeight) {
    fall = Fall{.freeHeight = freeHeight, .freeSeconds = SettlingSeconds};
    dropped = true;
    stillSteps = 0;
    SetEnabled(true);
}

void SlicePhysic::OnPhysicsStep() {
    if (fall) {
        FallOn();
    } else if (dropped) {
        stillSteps = IsStill() ? stillSteps + 1 : 0;
        if (stillSteps >= StillSteps) SetEnabled(false);
    }
}

void SlicePhysic::FallOn() {
    // Free links in the air cost as much as on the plate, for their stiff joints make physics take substeps, and
    // show nothing that a strip falling whole does not.
    if (!fall->whole) {
        fall->freeSeconds -= Time::Delta();
        if (fall->freeSeconds > 0) return;
        if (LowestLink() <= fall->freeHeight) {
            fall.reset();
            return;
        }
        for (const Chain& link : chains) fall->speed -= link.rigidbody->Velocity().y / float(chains.size());
        fall->whole = true;
        SetKinematic(true);
        return;
    }

    // As the links' bodies would fall: gravity, and their drag.
    const float seconds = Time::Delta();
    fall->speed = (fall->speed + Physics::Gravity.Length() * seconds) * std::exp(-Drag * seconds);
    const Vec3 move = Vec3::Down * (fall->speed * seconds);
    for (const Chain& link : chains) {
        Node& body = link.rigidbody->Self();
        body.SetPosition(body.Position() + move);
    }
    if (LowestLink() > fall->freeHeight) return;

    const float speed = std::exchange(fall, std::nullopt)->speed;
    SetKinematic(false);
    for (const Chain& link : chains) link.rigidbody->SetVelocity(Vec3::Down * speed);
}

float SlicePhysic::LowestLink() const {
    float lowest = Math::Infinity;
    for (const Chain& link : chains) lowest = Math::Min(lowest, link.rigidbody->Self().Position().y);
    return lowest;
}

bool SlicePhysic::IsStill() const {
    return std::ranges::all_of(chains, [](const Chain& link) {
        const Rigidbody& body = *link.rigidbody;
        return body.IsSleeping() ||
               (body.Velocity().Length() < StillSpeed && body.AngularVelocity().Length() < StillSpin);
    });
}

void SlicePhysic::OnLateUpdate() {
    if (chains.empty()) return;
    const float share = Time::Delta() * FollowRate;
    for (Chain& link : chains) {
        const Node& body = link.rigidbody->Self();
        link.position = Vec3::Lerp(link.position, body.LocalPosition(), share);
        link.rotation = Quat::Lerp(link.rotation, body.LocalRotation(), share);
    }
    Redraw();
}

void SlicePhysic::SetKinematic(bool kinematic) {
    for (const Chain& link : chains) {
        if (link.rigidbody) link.rigidbody->SetKinematic(kinematic);
    }
}

void SlicePhysic::Redraw() {
    Self().Require<SliceRender>().PopulateMesh(chains, false);
}
