/*
 * Runs a customer's stay: stepping up in the queue, growing tired, tasting the dish, and carrying
 * it off. The queue gives the target positions, and `OnUpdate` starts the tired loop once the
 * customer stands still. `EatDish` waits for the dish's effect and the mood before the dish is
 * picked up, unless a reaction takes over. Leaving swaps the standing rig for a walking one,
 * reports to the queue and destroys the customer. `_finishDish` may vanish on the way, so delayed
 * steps test it again.
 */
#include "game/customers/Person.h"

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/customers/PersonsQueue.h"

namespace {

constexpr float ShortestPatience = 8, LongestPatience = 15;
constexpr float PickUpSeconds = 0.5f;
constexpr float SecondsUntilDishFollowsHands = 2.5f;
constexpr float TurnSeconds = 0.5f;
constexpr Vec3 ExitOffset{0, 0, -30};
constexpr Vec3 ExitFacing{0, 180, 0};
/// Nearer than this to a slot, a customer is on it.
constexpr float SamePlace = 0.01f;

}  // namespace

void Person::InitializePersonInQueue(Vec3 startPosition, PersonsQueue& queue) {
    PlayEmotion(EmotionType::Default);
    Self().SetPosition(startPosition);
    _personsQueue = queue;
}

void Person::MoveToPosition(Vec3 targetPosition, float delay, bool isFirstInQueue) {
    // The first in the queue does not move here. The target is kept as the exit position, and
    // `_isGoingOut` stops `OnUpdate` from starting the tired loop again.
    if (isFirstInQueue) {
        _isGoingOut = true;
        tiredness.Stop();
        _exitPosition = targetPosition;
        return;
    }
    PlayEmotion(EmotionType::Default);
    const auto setOff = [this, targetPosition] {
        // Tested when the delay is over, so a customer already on the slot does not walk on the
        // spot.
        if (Vec3::Distance(Self().Position(), targetPosition) > SamePlace) _animator->SetBool("isWalk", true);
    };
    moveTweener = Tween::Move(this, targetPosition, _moveDuration)
                      .Ease(Ease::InOutSine)
                      .Delay(delay)
                      .OnStart(this, setOff)
                      .OnComplete(this, [this] { _animator->SetBool("isWalk", false); });
}

void Person::UpdatePersonPosition(Vec3 targetPosition, float delay, bool isFirstInQueue) {
    MoveToPosition(targetPosition, delay, isFirstInQueue);
}

void Person::CompleteTweens() {
    moveTweener.Complete();
    rotateTweener.Complete();
}

void Person::OnUpdate() {
    // The walk flag is cleared when the move completes, so the wait begins only after arrival.
    if (!_isGoingOut && !tiredness.IsRunning() && !_animator->GetBool("isWalk")) tiredness = StartTask(GrowTired());
}

Task Person::GrowTired() {
    // Drawn once for each run of the loop: a patience of 10 repeats the tired gesture about every
    // 10 seconds.
    const float patience = Random().Range(ShortestPatience, LongestPatience);
    while (true) {
        co_await Wait(patience);
        co_await NextFrame();
        MakeTired();
    }
}

Task Person::EatDish(Ref<Node> dish) {
    _finishDish = dish;
    co_await InstatiateMainEffect();
    // The reaction is asked twice, as it may claim the customer before the tasting or the dish
    // after the mood.
    if (!IsTakenByReaction()) _animator->SetTrigger("taste");
    co_await _personsQueue->MakePersonMood();
    if (!LeaveDishToReaction()) CarryDish();
}

void Person::CarryDish() {
    MakeCarrying();
    Tween::Move(_finishDish, dishFinalPosition->Position(), PickUpSeconds).OnComplete(this, [this] {
        OnDishCarried();
        // Attached only on arrival, since the tween aims at a world position read at its start.
        _finishDish->SetParent(dishFinalPosition);
        StartTask(SetDishOnHand());
    });
}

Task Person::SetDishOnHand() {
    co_await Wait(SecondsUntilDishFollowsHands);
    // The hands belong to the standing rig, which is hidden on the way out.
    if (_finishDish && !isWalkingOut) _finishDish->SetParent(_handsPosition);
}

Task Person::DishPush(float startDelay, float pushDuration) {
    co_await Wait(startDelay);
    // The dish may have gone during the wait, or never have been given.
    if (!_finishDish) co_return;
    Tween::Move(_finishDish, _finishDish->Position() + Vec3{20, 10, -50}, pushDuration);
    // 720 degrees is two full turns; the mode keeps them from being shortened to none.
    Tween::Rotate(_finishDish, {720, 0, 0}, pushDuration, RotateMode::Beyond360);
}

void Person::PlayEmotion(EmotionType emotionType) {
    const auto entry = std::ranges::find(emotions, emotionType, &Emotion::emotionType);
    // An emotion without an entry changes nothing: the current one keeps showing, and
    // `playedEmotion` stays as it was.
    if (entry == emotions.end()) return;
    ClearAllEmojis();
    entry->Play(*_animator, *characterRenderer);
    playedEmotion = emotionType;
}

void Person::ClearAllEmojis() {
    for (Emotion& emotion : emotions) emotion.Clear();
}

void Person::MakeTired() {
    _animator->SetTrigger("tired");
}

void Person::MakeCarrying() {
    _animator->SetTrigger("handsUp");
}

void Person::MakeHanging() {
    constexpr float Seconds = 0.5f;
    Tween::MoveX(this, Self().Position().x - 4, Seconds);
    Tween::Rotate(this, {22, 90, -22}, Seconds);
    _animator->SetTrigger("hang");
}

void Person::DisableAnimator() {
    _animator->SetEnabled(false);
    _animatorMove->SetEnabled(false);
}

void Person::DisableSpicyEffects() {
    for (const Ref<Node>& effect : _spicyEffects) {
        if (effect) effect->SetActive(false);
    }
}

void Person::MoveToExit() {
    // A second call must not start another exit, or the queue would be told twice.
    if (isWalkingOut) return;
    isWalkingOut = true;
    // A customer held by a reaction leaves at once, without turning or walking.
    if (IsTakenByReaction()) {
        ResetDishMainEffect();
        Leave();
        return;
    }
    // Takes the dish off the standing rig's hands before `ShowWalkingRig` hides that rig, and the
    // dish with it.
    if (_finishDish) _finishDish->SetParent(dishFinalPosition);
    rotateTweener = Tween::Rotate(this, ExitFacing, TurnSeconds).OnComplete(this, [this] { WalkOut(); });
}

void Person::WalkOut() {
    ResetDishMainEffect();
    ShowWalkingRig();
    moveTweener =
        Tween::Move(this, Self().Position() + ExitOffset, _moveDuration).Ease(Ease::Linear).OnComplete(this, [this] {
            Leave();
        });
}

void Person::ShowWalkingRig() {
    _animator->Self().SetActive(false);
    _animatorMove->Self().SetActive(true);
    // A dish counts as carried only while it is somewhere below this customer's node; one that was
    // pushed away does not.
    _animatorMove->SetBool("emptyHanded", !_finishDish || !_finishDish->IsWithin(Self()));
}

void Person::Leave() {
    // The queue hears of it first, while the customer still exists.
    if (_personsQueue) _personsQueue->AddPersonToLastQueue();
    KillReaction();
    Destroy(this);
}
