#include "game/kitchen/salad/SalatFood.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/order/GameCycle.h"
#include "game/kitchen/dishes/ISurvDish.h"
#include "game/kitchen/soup/Substance.h"

namespace Salat {
namespace {

constexpr float PieceMass = 100;
constexpr float SlidingSeconds = 2;
/// How much of its throw a slice may go sideways, and how fast it topples, in radians a second.
constexpr float Scatter = 0.9f, Topple = 3;
/// A slice has come to rest once it has been asleep, or slower than these (units and radians a second), for so many
/// steps in a row: as long as the physics waits before it lets a lone body sleep.
constexpr float StillSpeed = 0.1f, StillSpin = 0.5f;
constexpr int StillSteps = 30;

}  // namespace

void Slice::OnCreate() {
    body = Self().Get<Rigidbody>();
    substance = Self().Get<Substance>();
}

void Slice::OnPhysicsStep() {
    if (!body) return SetEnabled(false);
    stillSteps = IsStill() ? stillSteps + 1 : 0;
    if (stillSteps < StillSteps) return;
    body->Remove();
    SetEnabled(false);
}

bool Slice::IsStill() const {
    const bool slow = body->Velocity().Length() < StillSpeed && body->AngularVelocity().Length() < StillSpin;
    if (!slow && !body->IsSleeping()) return false;
    // One that floats in soup drifts on, and one that has stopped on the board or a rim may yet fall.
    const ISurvDish* dish = ISurvDish::Current();
    return !(substance && substance->IsFloating()) && dish && dish->GetBounds().Contains(Self().Position());
}

void Food::OnCreate() {
    BoxedFood::OnCreate();
    SetClipping(false);
}

void Food::MoveModelToKnife(float speed) {
    const float step = speed * Time::Delta();
    Advance(Vec3::Forward * step);
    cutLength -= std::abs(step);
    distance += std::abs(step);
    if (cutLength < DistanceToCut) isRubbed = true;
}

void Food::SeparateParts(bool all) {
    CheckForMainEffect();
    for (int left = all ? partsParent->ChildCount() : std::min(partsParent->ChildCount(), 1); left > 0; --left) {
        Drop(*partsParent->Children().back());
    }
    if (!all) return;
    isRubbed = true;
    Self().Require<Collider>().SetEnabled(false);
}

void Food::Drop(Node& piece) {
    const ISurvDish* dish = ISurvDish::Current();
    piece.SetParent(dish ? &dish->CollectBagPosition() : GameCycle::Instance().currentPhaseTransform.Get());

    Rigidbody& body = piece.Add<Rigidbody>().SetMass(PieceMass);
    const Vec3 throwing{Random().Range(-Scatter, Scatter), 0, -Random().Range(1 - Scatter, 1)};
    body.SetVelocity(Self().TransformDirection(throwing) * force).SetAngularVelocity(Self().Right() * -Topple);
    partsRigidBody.emplace_back(body);

    Collider& collider = piece.Require<Collider>().SetMaterial(zeroFricMat);
    collider.SetEnabled(true);
    Tween::Call(collider, SlidingSeconds, [&collider, grip = midFricMat] { collider.SetMaterial(grip); });
    piece.Add<Substance>();
    piece.Add<Slice>();
}

void Food::FreezeParts() {
    for (const Ref<Rigidbody>& body : std::exchange(partsRigidBody, {})) {
        if (body) body->Remove();
    }
}

}  // namespace Salat
