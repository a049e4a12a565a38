/*
 * Drops single pieces of topping and turns each into a still part of the dish. A piece gets its
 * body, downward push and parent when it starts, then collisions, triggers and updates decide when
 * it settles through Stick. With a take-away dish current, only things under a NoodlePhysic or
 * Tray hold it; otherwise chance decides at each contact that it does not bounce off. A piece that
 * no contact holds still settles once its body sleeps.
 */
#include "game/toppings/shakers/Sprinkles.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/audio/Sounds.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameStash.h"
#include "game/kitchen/dishes/ISurvDish.h"
#include "game/kitchen/dishes/Tray.h"
#include "game/kitchen/noodles/chain/NoodlePhysic.h"
#include "game/kitchen/soup/WaterCollision.h"
#include "game/toppings/pour/StrayFood.h"

namespace {

constexpr float AudibleSpeed = 5, LostHeight = -50;

}  // namespace

Node& Sprinkles::CreateNear(const std::vector<Prefab<>>& templates, Vec3 mouth, float radius) {
    const Prefab<>& piece = Random().Pick(templates);
    return Instantiate(piece, mouth + Random().InSphere().WithY(0) * radius, Quat::Euler(90, 0, 0));
}

void Sprinkles::OnStart() {
    body = Self().Require<Rigidbody>();
    body->AddImpulse(Vec3::Down * startForce);
    const ISurvDish* takeAway = ISurvDish::Current();
    Self().SetParent(takeAway ? takeAway->StartSurvPosition() : GameStash::FinishDish.Get());
    Self().SetRotation(Random().Rotation());
    _isStarted = true;
}

void Sprinkles::OnCollisionEnter(const Collision& collision) {
    // Contacts before OnStart are ignored, since the piece has not yet been given its parent and
    // push.
    if (!_isStarted) return;
    StrayFood::NoteLanding(Self(), collision.other);
    if (collision.relativeVelocity.Length() > AudibleSpeed) Sounds::Play(&Sounds::collideSprinkle);

    const Node& other = collision.other.Self();
    if (BouncesOff(other)) return;
    if (const ISurvDish* takeAway = ISurvDish::Current()) {
        if (!other.GetInParents<NoodlePhysic>() && !other.GetInParents<Tray>()) return;
        Self().SetParent(takeAway->CollectBagPosition());
        Stick();
    } else if (Random().Int(0, 2) == 1) {
        Stick();
    }
}

// In soup levels no contact makes a piece stick, so it ends by sleeping or falling below
// LostHeight.
bool Sprinkles::BouncesOff(const Node& other) const {
    return other.layer == Layers::Named("Borders") || other.Get<Sprinkles>() ||
           Runtime::Instance().CurrentLevelData()->_orderType == LevelData::LevelOrderType::Soup;
}

void Sprinkles::OnTriggerEnter(Collider& other) {
    const ISurvDish* takeAway = ISurvDish::Current();
    if (takeAway && other.Self().Get<WaterCollision>()) Self().SetParent(takeAway->CollectBagPosition());
}

void Sprinkles::OnUpdate() {
    if (body->IsSleeping() || Self().Position().y < LostHeight) Stick();
}

// Only components go; the node stays under its last parent, so the dish keeps the piece.
void Sprinkles::Stick() {
    SetEnabled(false);
    body->Remove();
    Self().Require<Collider>().Remove();
    Remove();
}
