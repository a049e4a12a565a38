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

}  // namespace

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
}

void Food::FreezeParts() {
    for (const Ref<Rigidbody>& body : std::exchange(partsRigidBody, {})) {
        if (body) body->Remove();
    }
}

}  // namespace Salat
