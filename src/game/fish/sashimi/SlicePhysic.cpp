#include "game/fish/sashimi/SlicePhysic.h"

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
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
