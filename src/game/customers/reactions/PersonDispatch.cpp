// How a customer turns the dish's effect and emotion into a reaction, and what that changes about eating and leaving.

#include "engine/animation/Animator.h"
#include "game/core/order/GameStash.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/DishMainEffect.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/acted/AlchemistReaction.h"
#include "game/customers/reactions/acted/FiremanReaction.h"
#include "game/customers/reactions/acted/GasReaction.h"
#include "game/customers/reactions/acted/NakedGirlReaction.h"
#include "game/customers/reactions/acted/PepperReaction.h"
#include "game/customers/reactions/acted/PolicemanReaction.h"
#include "game/customers/reactions/acted/RedmuleReaction.h"
#include "game/customers/reactions/gags/AmongusReaction.h"
#include "game/customers/reactions/gags/BearReaction.h"
#include "game/customers/reactions/gags/CatPawReaction.h"
#include "game/customers/reactions/gags/FriesReaction.h"
#include "game/customers/reactions/gags/IceCreamReaction.h"
#include "game/customers/reactions/gags/KinderReaction.h"
#include "game/customers/reactions/gags/MimeReaction.h"
#include "game/customers/reactions/gags/OreoReaction.h"
#include "game/customers/reactions/gags/PringlesReaction.h"
#include "game/customers/reactions/gags/WhiskasReaction.h"
#include "game/customers/reactions/props/AlienRay.h"
#include "game/customers/reactions/props/ChristmassTree.h"
#include "game/customers/reactions/props/Costume.h"
#include "game/customers/reactions/props/IceCostume.h"
#include "game/customers/reactions/scenes/BubblesReaction.h"
#include "game/customers/reactions/scenes/BurgerReaction.h"
#include "game/customers/reactions/scenes/PizzaReaction.h"
#include "game/customers/reactions/scenes/SailorReaction.h"
#include "game/customers/reactions/scenes/SneakerReaction.h"
#include "game/customers/reactions/scenes/ThiefReaction.h"
#include "game/customers/reactions/scenes/VolcanoReaction.h"

using enum EmotionType;

namespace {

// Turns the finished dish's emotion into the customer's reaction and routes later steps by it.
// InstatiateMainEffect creates the effect, stores the emotion in `reaction`, and then places the
// effect, launches its part and runs the customer's own follow-up, in that order.
// LeaveDishToReaction, OnDishCarried and ResetDishMainEffect then branch on the same `reaction`
// and reach the parts through `_dishEffect`. A reaction can therefore have cases in several of
// these methods, and a new one has to be considered in each of them.
constexpr float StepBack = -10;

bool IsAmong(EmotionType emotion, std::initializer_list<EmotionType> set) {
    return std::ranges::find(set, emotion) != set.end();
}

/// The reactions that see to the dish themselves.
bool TakesOver(EmotionType reaction) {
    // Ice, Oreo and Raspberry are left out because they start their part in OnDishCarried;
    // IsTakenByReaction adds them back.
    return IsAmong(reaction, {Alien, Present, Kinder, Coffee, Amongus, Pringles, Fries, Whiskas, Gas, Mime, Fireman,
                              Policeman, Naked, Alchemist, Thief, Sailor, Pepper, Redbull, Burger, Volcano, Bubbles});
}

/// The reactions that are played out without the effect's part when it has none: the effect is still placed, and the
/// customer is taken all the same.
bool GoesOnWithoutItsPart(EmotionType reaction) {
    // LaunchReaction tests the part for null in each of these seven cases. A reaction added here
    // needs the same test, since the other cases use their part directly.
    return IsAmong(reaction, {Oreo, Present, Kinder, Amongus, Fireman, Policeman, Naked});
}

/// Seconds for which a reaction holds the mood back.
float LeadTime(EmotionType reaction) {
    // Present, for example, launches its tree at once and MakeHanging follows 1.3 seconds later.
    // Alchemist, Sailor, IceCream, Burger, Volcano, Bubbles and Sneaker have no case in
    // ContinueReaction, so for them the time only delays the end of InstatiateMainEffect. Zero
    // means no wait at all.
    if (IsAmong(reaction, {Present, Alchemist, Sailor, IceCream, Burger, Volcano, Bubbles})) return 1.3f;
    if (IsAmong(reaction, {Bubblegum, Sneaker})) return 1;
    return reaction == Pizza ? 0.45f : reaction == Habibo ? 0.4f : 0;
}

/// The bird walks up from afar, and then sits down.
void BringKiwi(Node& bird) {
    // The walk covers z -70 to -18 in 2.5 seconds. The sitting tween starts at 3 seconds, so the
    // bird stands for half a second first and is down at 4.
    Tween::LocalMoveZ(bird.SetLocalPosition({0, 0, -70}), -18, 2.5f);
    Tween::LocalMoveY(bird, -2, 1).Delay(3);
}

}  // namespace

Task Person::InstatiateMainEffect() {
    // An existing `_dishEffect` makes a second call harmless: it creates nothing and only waits a
    // frame. The stash must already hold a prefab, so the customer's own reward can replace an
    // effect but not supply one where there was none.
    if (!_dishEffect && GameStash::DishMainEffectPrefab && _finishDish) {
        // Has to come before the prefab and the emotion are read below, because it may overwrite
        // both in the stash.
        CheckForCustomRewardRection();
        const DishMainEffect& original = *GameStash::DishMainEffectPrefab;
        // The prefab's start position supplies x and y, while the depth comes from the dish.
        DishMainEffect& effect = Instantiate(original, original.StartPosition().WithZ(_finishDish->Position().z));
        _dishEffect = effect;
        effect.ActivateOnDishEffect(*_finishDish);

        // A later topping may have replaced the effect and kept the emotion of an earlier one.
        const EmotionType emotion = GameStash::PersonFinishEmotion;
        // These parts belong to the customer and not to the effect, so they are checked apart from
        // HasPartsFor. Without them the effect still appears on the dish, but `reaction` is left
        // as it was.
        const bool lacksOwnPart = (emotion == Whiskas && !_catRewardEyes) ||
                                  (emotion == Bubblegum && !(_bubblegumTransform && _moveBubblegumTransform));
        if ((effect.HasPartsFor(emotion) || GoesOnWithoutItsPart(emotion)) && !lacksOwnPart) {
            // Set before the three calls below, as each of them chooses its case by this field.
            reaction = emotion;
            PlaceEffect(effect);
            LaunchReaction(effect);
            co_await ContinueReaction();
        }
    }
    // Reached on every path, so a caller that awaits this task waits at least one frame even when
    // no effect is made.
    co_await NextFrame();
}

// Writes the prefab and the emotion as a pair into the shared GameStash, so later readers of the
// stash see the reward's values too. With no reward effect the stash stays untouched.
void Person::CheckForCustomRewardRection() {
    if (!_rewardMainEffect) return;
    GameStash::DishMainEffectPrefab = _rewardMainEffect;
    GameStash::PersonFinishEmotion = _rewardEmotionType;
}

void Person::PlaceEffect(DishMainEffect& effect) {
    // The step back comes first because the placement below reads the customer's position for
    // Coffee, Fireman and Pepper. Sailor steps back too, but its object goes to the dish.
    if (IsAmong(reaction, {Coffee, Fireman, Sailor, Pepper})) MovePersonByX(StepBack);
    if (IsAmong(reaction, {Habibo, Alien, Oreo, Present, Coffee, Amongus, Pringles, Fries, Whiskas, Gas, Fireman,
                           Policeman, Naked, Pepper, Redbull, Pizza})) {
        effect.Self().SetPosition(Self().Position());
    }
    // Here only the effect's moveable object goes to the dish, whereas the step above moves the
    // whole effect to the customer.
    if (IsAmong(reaction, {Olives, Chocolate, Meat, Kiwi, Mime, Alchemist, Thief, Sailor, IceCream})) {
        effect.MoveObjectToTarget(_finishDish);
    }
    switch (reaction) {
        case Pineapple: effect.MoveObjectToTarget(_neckTransform); break;
        case Watermelon: effect.MoveObjectToTarget(_headTransform); break;
        case Bubblegum: effect.MoveObjectToTarget(_mouthTransform); break;
        case Caviar: effect.MoveObjectToTarget(_noseTransform); break;
        // Pringles is placed twice: the whole effect was put at the customer above, and its
        // moveable object now goes to the hands.
        case Pringles: effect.MoveObjectToTarget(_handsPosition); break;
        case Raspberry: effect.MoveableObject()->SetPosition(Self().Position()); break;
        case Kinder: effect.Self().SetPosition(MovePersonByX(StepBack)); break;
        // The offset is added to the position that MovePersonByX returns: from (0, 0, 0) the
        // effect lands at (-8, 2.5, -12).
        case Sneaker: effect.Self().SetPosition(MovePersonByX(StepBack) + Vec3{-8, 2.5, -12}); break;
        case Thief: MovePersonByX(3); break;
        default: break;
    }
}

// Starts the part that belongs to the reaction. Where a part's Launch returns a task, as for
// Policeman, Alchemist and Naked, the customer hosts it through StartTask; Gas, Fireman, Pepper
// and Redbull start their own tasks inside Launch. Reactions without a case are covered by their
// placement or by the other methods: Habibo by ContinueReaction, Alien by LeaveDishToReaction,
// Raspberry by OnDishCarried.
void Person::LaunchReaction(DishMainEffect& effect) {
    Node& dish = *_finishDish;
    switch (reaction) {
        case Chuchala: OnChuchalaRewardEffect(); break;
        case Oreo:
            if (effect._oreoReaction) effect._oreoReaction->Launch(*this);
            break;
        case Present:
            if (effect._christmassTree) effect._christmassTree->Launch(*this);
            break;
        case Kinder:
            if (effect._kinderReaction) effect._kinderReaction->Launch(*this);
            break;
        case Coffee: StartCoffingProcess(); break;
        case Amongus:
            if (effect._amongusReaction) effect._amongusReaction->Launch(*this, dish);
            break;
        case Pringles: StartTask(PringlesProcessing()); break;
        case Fries: MakeAsClown(); break;
        // Only the first child walks up; its parent stays where PlaceEffect put it, so the tweens
        // run in that parent's local space.
        case Kiwi: BringKiwi(effect.MoveableObject()->Child(0)); break;
        case Sneaker: StartTask(effect._sneakerReaction->Evaluating(*this)); break;
        case Gas: effect._gasReaction->Launch(*this); break;
        case Mime: effect._mimeReaction->Launch(*this); break;
        case Fireman:
            if (effect._firemanReaction) effect._firemanReaction->Launch(*this);
            // Outside the null test, so the customer's side plays even if the effect has no
            // fireman part.
            StartTask(FiremanProcessing());
            break;
        case Policeman:
            if (effect._policemanReaction) StartTask(effect._policemanReaction->Launch(*this, dish));
            break;
        case Alchemist: StartTask(effect._alchemistReaction->Launch(*this, dish)); break;
        case Naked:
            if (effect._nakedReaction) StartTask(effect._nakedReaction->Launch(*this, dish));
            break;
        case Thief: effect._thiefReaction->Launch(*this, dish); break;
        case Sailor: effect._sailorReaction->Launch(*this, dish); break;
        case Pepper: effect._pepperReaction->Launch(*this, dish); break;
        case IceCream: effect._iceCreamReaction->Launch(*this, dish); break;
        case Redbull: effect._redmuleReaction->Launch(*this, dish); break;
        case Burger: effect._burgerReaction->Launch(*this, dish); break;
        case Pizza: effect._pizzaReaction->Launch(*this, dish); break;
        case Volcano: effect._volcanoReaction->Launch(*this, dish); break;
        case Bubbles: effect._bubblesReaction->Launch(*this, dish); break;
        default: break;
    }
}

// Runs the customer's side after the lead time, when the effect's part has already been launched.
Task Person::ContinueReaction() {
    if (LeadTime(reaction) > 0) co_await Wait(LeadTime(reaction));
    switch (reaction) {
        case Habibo: PutOnBearCostume(); break;
        case Bubblegum: PutOnBubbledFace(); break;
        case Present: MakeHanging(); break;
        // The only case that is awaited, so InstatiateMainEffect does not finish before the cat
        // act does.
        case Whiskas: co_await ActAsCat(); break;
        case Pizza: PutOnPizzaCostume(); break;
        default: break;
    }
}

// Tells whether the reaction sees to the dish, and hands the dish over where a part wants it.
bool Person::LeaveDishToReaction() {
    // With no effect or no dish the answer stays the same but the handover is skipped: Kinder
    // still returns true, yet KinderingPerson is not called.
    if (!TakesOver(reaction) || !_dishEffect || !_finishDish) return TakesOver(reaction);
    switch (reaction) {
        case Alien: _dishEffect->_alienRay->TakeDish(*_finishDish); break;
        case Present:
            if (_dishEffect->_christmassTree) _dishEffect->_christmassTree->TakeDish(*_finishDish);
            break;
        case Kinder:
            if (_dishEffect->_kinderReaction) _dishEffect->_kinderReaction->PushDish(*_finishDish);
            // Called even when the effect has no Kinder part, so the customer is still taken.
            KinderingPerson();
            break;
        case Amongus: DisableAnimator(); break;
        default: break;
    }
    return true;
}

// Handles the three reactions that wait until the dish has been carried. They are the same three
// that IsTakenByReaction adds to TakesOver, and the two lists must agree.
void Person::OnDishCarried() {
    if (reaction == Ice) FreezePerson();
    if (reaction == Oreo) DisableAnimator();
    if (reaction == Raspberry && _dishEffect) _dishEffect->_bearReaction->Launch(*this);
}

bool Person::IsTakenByReaction() const {
    return TakesOver(reaction) || IsAmong(reaction, {Ice, Oreo, Raspberry});
}

void Person::ResetDishMainEffect() {
    // Comes before the effect test, so BrownRice is cleared from the shared stash even for a
    // customer without an effect.
    if (GameStash::PersonFinishEmotion == BrownRice) GameStash::PersonFinishEmotion = Default;
    if (!_dishEffect) return;
    switch (reaction) {
        // PlaceEffect attached these objects to the neck, head and nose; here each is passed to
        // the `_move` counterpart of the same spot.
        case Pineapple: _dishEffect->UpdateMoveObjectParentToMove(_moveNeckTransform); break;
        case Watermelon: _dishEffect->UpdateMoveObjectParentToMove(_moveHeadTransform); break;
        case Caviar: _dishEffect->UpdateMoveObjectParentToMove(_moveNoseTransform); break;
        case IceCream: _dishEffect->_iceCreamReaction->SetpUpPoopNewParent(*_moveHeadTransform); break;
        default: break;
    }
    // The costumes are tested by their own pointers and not by `reaction`, so they are handled
    // whichever case ran above.
    if (_bearCostume) _bearCostume->ActivateParts(_animatorMove);
    if (_pizzaCostume) _pizzaCostume->ActivateParts(_animatorMove, *_moveHeadTransform);
}

void Person::KillReaction() {
    if (_dishEffect) _dishEffect->Kill();
    // Not tied to `_dishEffect`: the ice costume is destroyed even if no effect was ever created.
    Destroy(_iceCostume);
}
