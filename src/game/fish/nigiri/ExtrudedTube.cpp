/*
 * Lays a tube as the nozzle moves: Grow adds a link each time the nozzle has gone one spacing
 * further, and AddLink joins it to the newest one with a piece between them. New links start
 * kinematic and are let go a little later, while RetireOldLinks takes the physics off links far
 * behind. UpdatePieces then bends the newest pieces to follow their links. Prepare has to come
 * before the first update, since growing needs the nozzle and the shapes.
 */
#include "game/fish/nigiri/ExtrudedTube.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/audio/Sounds.h"
#include "game/fish/nigiri/Extruder.h"
#include "game/fish/nigiri/ExtruderShapeData.h"

namespace {

constexpr Vec3 LinkEuler{0, -180, 0};
constexpr float Drag = 1, AngularDrag = 20;
constexpr float TwistDegrees = 45;
/// A flexible link's box is this much lower than its piece.
constexpr float FlexibleSlack = 0.1f;
constexpr size_t ShortestTube = 3;
/// How many of the newest links keep their bodies, and how many have their pieces posed.
constexpr size_t SimulatedLinks = 12, PosedLinks = 10;

void Follow(Node& bone, const Node& link) {
    bone.SetPrecisePosition(link.WorldMatrix().origin).SetRotation(link.Rotation());
}

}  // namespace

void ExtrudedTube::Prepare(Extruder& nozzle, std::shared_ptr<ExtruderShapeData> data) {
    extruder = nozzle;
    shapeData = std::move(data);
    lastPositionExtrude = nozzle.Self().Position();
    spacing = shapeData->FirstShape().lenght;
    // Both switches are copied, so a change on the nozzle reaches only tubes begun afterwards.
    isActitvePhysic = nozzle.isPhysic;
    isActitveFlexible = nozzle.isFlexible;
}

void ExtrudedTube::Extrude(bool active) {
    isActive = active;
    isExtrude |= active;
    Sounds::Play(&Sounds::extrudeTubeInit);
}

void ExtrudedTube::OnUpdate() {
    if (isExtrude) Grow();
    if (isSimulate) UpdatePieces();
}

void ExtrudedTube::Grow() {
    if (!isActive) spacing = shapeData->LastShape().lenght;
    const Vec3 nozzle = extruder->Self().Position();
    // The first link is laid at once. Later ones wait until the nozzle is more than one spacing
    // from where it stood at the last link.
    if (!chains.empty() && Vec3::Distance(nozzle, lastPositionExtrude) <= spacing) return;
    AddLink();
    lastPositionExtrude = nozzle;
}

void ExtrudedTube::AddLink() {
    const ExtruderShape& piece = NextPiece();
    Chain link = CreateLink(piece);
    if (chains.empty()) {
        spacing = shapeData->FirstShape().lenght;
    } else {
        JoinToNewest(link, piece);
        if (isActive) spacing = shapeData->MiddleShape().lenght;
    }
    // The new link is not in the list yet, so index 1 will be index 2 in a moment. The two newest
    // links thus stay kinematic while the tube grows.
    if (chains.size() >= 2 && isActitvePhysic) chains[1].rigidbody->SetKinematic(false);
    if (chains.size() > SimulatedLinks) RetireOldLinks();
    chains.insert(chains.begin(), link);

    // After the release the tube ends with the next link that makes it at least three long. Let go
    // at five links, it ends at six; let go at one, it adds a first piece and then a last one.
    if (isActive || chains.size() < ShortestTube) return;
    isExtrude = false;
    if (isActitvePhysic) {
        chains[1].rigidbody->SetKinematic(false);
        chains[0].rigidbody->SetKinematic(false);
    }
}

const ExtruderShape& ExtrudedTube::NextPiece() {
    if (chains.size() == 1) return shapeData->FirstShape();
    if (isActive) return shapeData->MiddleShape();
    return chains.empty() ? shapeData->FirstShape() : shapeData->LastShape();
}

ExtrudedTube::Chain ExtrudedTube::CreateLink(const ExtruderShape& piece) {
    Node& node = Self().AddChild(fmt::format("Chain {}", chains.size()));
    node.SetPrecisePosition(extruder->Self().WorldMatrix().origin).SetEuler(LinkEuler);

    // The box loses height only at its top, because its centre moves down by half the slack: a
    // piece 1 high gets a box from -0.5 to 0.4.
    const Vec3 slack = Vec3::Up * (isActitveFlexible ? FlexibleSlack : 0);
    Chain link;
    link.transform = node;
    link.boxCollider =
        node.Add<Collider>().SetBox(piece.bounds.Size() - slack, -slack / 2).SetMaterial(shapeData->physicMaterial);
    link.rigidbody = node.Add<Rigidbody>().SetKinematic(true).SetDrag(Drag, AngularDrag).FreezeRotation();
    return link;
}

// Must run before the new link is inserted, while the front of the list is still its neighbour.
// The limits are read here, so changing them later leaves existing joints as they are.
void ExtrudedTube::JoinToNewest(Chain& link, const ExtruderShape& piece) {
    const Chain& newest = chains.front();
    JointSettings settings{.angular = {JointAxis::Limited(angleLimit)}};
    if (isActitveFlexible) {
        settings.linear[1] = JointAxis::Limited(linearLimit);
        settings.angular[1] = JointAxis::Limited(TwistDegrees);
    }
    link.joint = link.transform->Add<ConfigurableJoint>().Connect(*newest.rigidbody, settings);

    const Vec3 from = newest.transform->LocalPosition(), to = link.transform->LocalPosition();
    link.shape = Instantiate(piece, this);
    link.shape->Self().SetLocalPosition((from + to) / 2).SetLocalRotation({});
    link.distance = Vec3::Distance(from, to);
}

// Index 10 becomes a fixed end for the newer links, and index 11 loses its physics. The caller
// needs more than 12 links for this: with exactly 12, index 11 would be the first link, which has
// no joint to remove.
void ExtrudedTube::RetireOldLinks() {
    chains[SimulatedLinks - 2].rigidbody->SetKinematic(true);
    const Chain& oldest = chains[SimulatedLinks - 1];
    oldest.joint->Remove();
    oldest.rigidbody->Remove();
    oldest.boxCollider->Remove();
}

void ExtrudedTube::UpdatePieces() {
    for (size_t i = 0; i < std::min(chains.size(), PosedLinks); ++i) {
        Node& link = *chains[i].transform;
        // Writing the pose of a link that is straight already would only keep it awake.
        const Quat straight = Quat::Euler(LinkEuler);
        if (Quat::Angle(link.Rotation(), straight) > 0.1f)
            link.SetRotation(Quat::Lerp(link.Rotation(), straight, Time::Delta()));
        // Only the first link, the last in the list, has no piece. Any link with a piece therefore
        // has a neighbour at i + 1.
        if (!chains[i].shape) continue;
        Follow(*chains[i].shape->boneA, link);
        Follow(*chains[i].shape->boneB, *chains[i + 1].transform);
    }
}
