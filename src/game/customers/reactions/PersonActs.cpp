// The reactions that the customer acts out without a script of the dish's effect.

#include "engine/animation/Animator.h"
#include "engine/animation/ScenePath.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/DishMainEffect.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/gags/FriesReaction.h"
#include "game/customers/reactions/gags/PringlesReaction.h"
#include "game/customers/reactions/props/Costume.h"
#include "game/customers/reactions/props/Crow.h"
#include "game/customers/reactions/props/IceCostume.h"

using namespace Staging;

void Person::Cue(const char* trigger) {
    _animator->SetTrigger(trigger);
}

// Returns the goal at once, while the move still has half a second to run: from x = 2 with a shift
// of 3, the caller gets x = 5.
Vec3 Person::MovePersonByX(float xFix) {
    const Vec3 target = Self().Position() + Vec3::Right * xFix;
    Tween::Move(this, target, 0.5f);
    return target;
}

// The exit is fixed before the turn, along a world direction, so the turn does not bend the way.
// `slowness` multiplies the duration: 2 takes twice as long over the same distance.
void Person::WalkOff(float distance, float slowness) {
    const Vec3 exit = Self().Position() + Vec3::Back * distance;
    // The locals are copied into the callback, since it may run after this method has returned.
    TurnTo(this, {0, 180, 0}, 0).OnComplete(this, [=, this] {
        ShowWalkingRig();
        moveTweener = Tween::Move(this, exit, _moveDuration * slowness).Ease(Ease::Linear).OnComplete(this, [this] {
            Hide(_animatorMove);
        });
    });
}

void Person::FreezePerson() {
    // The animator stops first, so that the customer is no longer being animated when the ice
    // costume is launched.
    DisableAnimator();
    _iceCostume = Instantiate(iceCostumePrefab, Self().Position(), Self().Rotation());
    _iceCostume->Launch(*this);
}

void Person::PutOnBearCostume() {
    _bearCostume = Instantiate(bearCostumePrefab, this);
    _bearCostume->ActivateParts(_animator);
}

void Person::PutOnPizzaCostume() {
    _pizzaCostume = Instantiate(pizzaCostumePrefab, this);
    _pizzaCostume->ActivateParts(_animator, *_headTransform);
}

void Person::PutOnBubbledFace() {
    Instantiate(bubbledFacePrefab, _bubblegumTransform);
    // Of the two copies only this one is kept in a field, and its animator is switched off so that
    // it does not animate by itself.
    _bubbledFace = Instantiate(bubbledFacePrefab, _moveBubblegumTransform);
    _bubbledFace->Require<Animator>().SetEnabled(false);
}

void Person::OnChuchalaRewardEffect() {
    // Each perch gets two crows, and the second receives no instruction. If a perch is marked both
    // idle and eating, idle wins.
    for (const PersonCrow& perch : _personCrows) {
        Crow& crow = Instantiate(crowPrefab, perch.spawnPosition);
        if (perch.isIdle) {
            crow.Idle(Random().Range(0, 5));
        } else if (perch.isEat) {
            crow.Eat(0);
        }
        Instantiate(crowPrefab, perch.spawnMovePosition);
    }
    if (!_finishDish) return;
    const Vec3 dish = _finishDish->Position();
    const Quat facing = crowPrefab->Self().Rotation();
    Instantiate(crowPrefab, dish + Vec3{0, 0.5, -3}, facing, _finishDish).Eat(0);
    // The two crows sit on opposite sides of the dish, and this one is turned a further 210
    // degrees about the vertical axis. As children of the dish, both move with it.
    Instantiate(crowPrefab, dish + Vec3{0, 0.5, 4}, Quat::Euler(0, 210, 0) * facing, _finishDish).Eat(1);
}

Task Person::CoffeeProcessing() {
    Show(_coffeeReactionObject);
    Cue("samba");
    co_await Wait(2.5f);
    Cue("run");
    co_await Running(_animator->Self());
}

// Moves the given node along the path by distance covered and finishes when the path's length is
// reached. On a path of length 100 the flight is cued just past 80 and the dish is pushed just
// past 85.
Task Person::Running(Ref<Node> moveObject) {
    constexpr float TakeOffShare = 0.8f, PushShare = 0.85f;
    const float length = _coffeePath->Length();
    bool flying = false, pushed = false;
    while (_distance < length) {
        const float stride = Time::Delta() * _followSpeed;
        const Quat ahead = Quat::LookRotation(_coffeePath->DirectionAt(_distance));
        // The stride also serves as the turning weight: at a speed of 10 and a frame of 0.02
        // seconds it is 0.2, a fifth of the way towards the path's direction.
        moveObject->SetPosition(_coffeePath->PointAt(_distance)).SetRotation(Quat::Lerp(moveObject->Rotation(), ahead, stride));
        _distance += stride;
        // The flag is only set once the distance test holds, so the cue fires a single time. The
        // push below works alike and is not awaited, so the run goes on beside it.
        if (_distance > length * TakeOffShare && !std::exchange(flying, true)) Cue("fly");
        if (_distance > length * PushShare && !std::exchange(pushed, true)) StartTask(DishPush(0, 3));
        co_await NextFrame();
    }
}

Task Person::PringlesProcessing() {
    Cue("pringles");
    co_await Wait(2.6f);
    // Tested after the wait, as the effect may have gone in the meantime.
    if (_dishEffect) _dishEffect->_pringlesReaction->Launch();
    MoveBy(_animator, {0, 0, 50}, 3).Ease(_pringleRotateCurve);
    TurnTo(_animator, {0, -720, 0}, 3).Ease(_pringleRotateCurve);
    co_await Wait(1.2f);
    // The dish is knocked off 1.2 seconds into the 3-second move, 3.8 seconds after the start. The
    // task ends here, with 1.8 seconds of movement still to come.
    KnockOff(_finishDish);
}

Task Person::FiremanProcessing() {
    MakeFireman();
    TurnTo(_animator, {0, 65, 0}, 0.3f).Ease(_pringleRotateCurve);
    co_await Wait(2.6f);
    // From 65 to 810 degrees is 745, two full turns and 25 degrees more, ending at a heading of
    // 90. The task returns 2 seconds before the spin is over.
    TurnTo(_animator, {0, 810, 0}, 3.2f).Ease(_pringleRotateCurve);
    co_await Wait(1.2f);
}

Task Person::ClownCreating() {
    // Needs an effect that carries the fries reaction, which is what HasPartsFor checks for
    // `Fries`.
    const Ref<FriesReaction> props = _dishEffect->_friesReaction;
    Node& rig = _animator->Self();
    TurnTo(rig, {0, -1350, 0}, 1);
    co_await Wait(0.25f);
    props->Launch(*this);
    Cue("clownDance");
    co_await Wait(2);
    props->MakeAsScare();
    Cue("clownHide");
    co_await Wait(0.5f);

    // The height after the drop is the base for what follows: a rig at 0 drops to -30, later rises
    // to -10 and sinks back to -30.
    const float low = rig.Translate({0, -30, 0}).Position().y;
    co_await Wait(1.5f);
    if (_finishDish) props->LaunchBalloon(*_finishDish);
    co_await Wait(1);
    DisableAnimator();
    props->MakeAsAngry();
    Tween::MoveY(rig, low + 20, 1.5f);
    // Covers the rise of 1.5 seconds and a pause of 1 second before the rig sinks.
    co_await Wait(2.5f);
    Tween::MoveY(rig, low, 1);
}

Task Person::ActAsCat() {
    MoveBy(this, {2.5, 3.5, 0}, 0.5f);
    Hide(_faceTransform);
    Show(_catRewardEyes);
    Cue("catJump");
    co_await Wait(0.55f);
    // The callback holds its own copy of the eyes' reference and does not reach through the
    // customer.
    Tween::Value(_catEyes, 0.f, 100.f, 0.25f, [eyes = _catEyes](float weight) { eyes->SetBlendShapeWeight(0, weight); });
    co_await Wait(0.88f);

    MoveBy(_finishDish, {50, 0, 0}, 0.5f);
    // The goal builds on the dish's present angles, hence the test. 540 degrees are one and a half
    // turns, so a dish at 0 ends at 180 about z.
    if (_finishDish) TurnTo(_finishDish, _finishDish->Euler() + Vec3{0, 0, 540}, 2);
    // The delay matches the dish's slide of 0.5 seconds, so the customer sets off as the dish
    // comes to rest.
    MoveBy(this, {10, 0, 0}, 0.3f).Delay(0.5f);
}
