/*
 * Feeds a food past its cutting plane, clips away what has passed and sheds pieces with particles.
 * The grater drives the feeding and shedding; OnUpdate keeps the clip plane current, runs the
 * piece timer and marks the food as rubbed once it has advanced further than cutLength.
 */
#include "game/kitchen/grating/RubbingFood.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/core/order/GameCycle.h"

namespace Rubbing {
namespace {

constexpr float SecondsBetweenPieces = 0.1f;
/// The most that a piece is thrown along each axis, as a share of the force.
constexpr Vec3 Throw{0.6f, -0.5f, 1};

}  // namespace

void Food::OnCreate() {
    BoxedFood::OnCreate();
    SetClipping(true);
    UpdateClipPlane();
}

void Food::OnUpdate() {
    UpdateClipPlane();
    if (cutLength < std::abs(Advanced().y)) isRubbed = true;
    timer += Time::Delta();
}

void Food::UpdateClipPlane() {
    Renderer* drawn = FoodRenderer();
    if (!drawn) return;
    const Vec3 normal = drawn->Self().InverseTransformDirection(cutPlane->Forward());
    const Vec3 point = drawn->Self().InverseTransformPoint(cutPlane->Position());
    // The plane is given in the model's own space, and a point p lies on it when dot(normal, p) +
    // w is 0. For a normal of (0, 1, 0) through (0, 2, 0), w is -2.
    const Vec4 plane{normal.x, normal.y, normal.z, -Vec3::Dot(normal, point)};
    for (int i = 0; i < drawn->MaterialCount(); ++i) drawn->OwnMaterial(i).SetVector("_ClipPlane", plane);
}

void Food::MoveModelToPlane(float speed) {
    const Vec3 step = Vec3::Up * (speed * cutSpeedMultiplier * Time::Delta());
    Advance(step);
    cutPlane->SetLocalPosition(cutPlane->LocalPosition() - step);
}

void Food::GeneratePieces(PieceType pieceType) {
    if (timer <= SecondsBetweenPieces) return;
    // The timer restarts even when there is no prefab for this type, so the particles are held to
    // the same pace.
    timer = 0;
    const auto pieces = std::ranges::find(foodPieces, pieceType, &Piece::type);
    if (pieces != foodPieces.end() && !pieces->prefabs.empty()) Shed(Random().Pick(pieces->prefabs));
    if (particles) Instantiate(particles, cutPlane->Position(), Quat::Identity, Self()).startColor = particlesColor;
}

void Food::Shed(const Prefab<>& prefab) {
    // The piece hangs under the phase and not under the food, so it stays visible when the used-up
    // food is deactivated.
    Node& piece = Instantiate(prefab, cutPlane->Position(), Quat::AngleAxis(Random().Range(0, 360), Vec3::Up),
                              GameCycle::Instance().currentPhaseTransform);
    // The y part is fixed and points down; only x and z vary. A force of 2 gives -1 in y and up to
    // 1.2 either way in x.
    const Vec3 direction{Random().Range(-Throw.x, Throw.x), Throw.y, Random().Range(-Throw.z, Throw.z)};
    if (auto* body = piece.Get<Rigidbody>()) body->AddImpulse(direction * force);
}

}  // namespace Rubbing
