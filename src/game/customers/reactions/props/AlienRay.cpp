/*
 * Uses one beam twice. On start it raises the first person in the queue and then closes by
 * shrinking its height to zero; on a later call it moves over the dish, opens, lifts the dish and
 * closes again.
 */
#include "game/customers/reactions/props/AlienRay.h"

#include "game/core/order/GameCycle.h"
#include "game/customers/PersonsQueue.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

void AlienRay::OnStart() {
    _alien = GameCycle::Instance().ActivePersonsQueue->FirstPersonInQueue();
    TakePerson();
}

void AlienRay::TakePerson() {
    if (!_alien) return;
    Tween::MoveY(_alien, _alien->Self().Position().y + _yOffset, _durationMove)
        .Ease(_moveCurve)
        .Delay(_moveDelay)
        .OnComplete(this, [this] { Tween::ScaleY(this, 0, 0.5f); });
}

void AlienRay::TakeDish(Node& dish) {
    StartTask(Staging::WhileThere(this, dish, LiftDish(dish)));
}

Task AlienRay::LiftDish(Ref<Node> dish) {
    co_await Wait(_moveDishDelay);
    // Takes the dish's x and z but keeps the beam's own height, and starts flat so that the next
    // tween opens it.
    Self().SetPosition(dish->Position().WithY(Self().Position().y)).SetLocalScale(_dishRayLocalScale.WithY(0));
    co_await Tween::ScaleY(this, _dishRayLocalScale.y, Staging::PopSeconds);
    co_await Tween::Move(dish, _topPoint->Position() + Vec3::Up * _yDishOffset, _durationDishMove).Ease(_dishMoveCurve);
    Tween::ScaleY(this, 0, Staging::PopSeconds);
}
