#pragma once

#include "engine/Core.h"
#include "game/customers/PersonEmotion.h"

class Animator;
class BearCostume;
class Crow;
class DishMainEffect;
class IceCostume;
class PersonsQueue;
class PizzaCostume;
class ScenePath;
class SkinnedMeshRenderer;

/// A customer at an order table: waits, is served, shows a mood or a reaction, and leaves. It has two figures: the
/// standing rig, and the walking rig that is shown only on the way out. Its node is at its feet.
class Person : public Component {
public:
    using EmotionType = ::EmotionType;
    using Emotion = PersonEmotion;

    /// A perch, on each rig.
    struct PersonCrow {
        Ref<Node> spawnPosition, spawnMovePosition;
        bool isIdle = true;
        bool isEat = false;
    };

    // In the queue

    /// Stands at the position at once.
    void InitializePersonInQueue(Vec3 startPosition, PersonsQueue& queue);
    /// Walks there after `delay` seconds. With `isFirstInQueue` it stays put instead, and counts as leaving.
    void MoveToPosition(Vec3 targetPosition, float delay, bool isFirstInQueue);
    void UpdatePersonPosition(Vec3 targetPosition, float delay, bool isFirstInQueue);
    void CompleteTweens();

    // Being served

    /// The dish's effect, then the mood; done when the customer begins to pick the dish up.
    Task EatDish(Ref<Node> dish);
    /// Nothing changes when the character has no entry for the emotion.
    void PlayEmotion(EmotionType emotionType);
    void ClearAllEmojis();
    void MakeTired();
    void MakeCarrying();
    void MakeHanging();
    void DisableAnimator();
    void DisableSpicyEffects();
    /// Sends the dish spinning off the counter.
    Task DishPush(float startDelay, float pushDuration);
    /// After a while the dish, if it is still there, follows the hands.
    Task SetDishOnHand();
    /// Walks out with the dish, or goes at once if a reaction has taken the customer. The queue then refills.
    void MoveToExit();

    // Reactions (reactions/PersonDispatch.cpp)

    /// Creates the effect that the dish carries and starts its reaction.
    Task InstatiateMainEffect();
    /// Hands what the effect has put on the standing rig over to the walking rig.
    void ResetDishMainEffect();

    // Authored

    std::vector<Emotion> emotions;
    Ref<SkinnedMeshRenderer> characterRenderer, characterRendererMove;
    /// Each is on its rig's root.
    Ref<Animator> animator, animatorMove;
    bool isGirl = false;
    /// Seconds of every walk.
    float moveDuration = 1;

    /// At the centre of the head; switching it off hides the face. Every anchor faces forward.
    Ref<Node> faceTransform;
    Ref<Node> neckTransform, moveNeckTransform;
    /// On the crown of the head.
    Ref<Node> headTransform, moveHeadTransform;
    Ref<Node> mouthTransform, moveMouthTransform;
    /// At the centre of the head.
    Ref<Node> bubblegumTransform, moveBubblegumTransform;
    Ref<Node> noseTransform, moveNoseTransform;
    /// The left palm, which a carried dish follows, and the right one.
    Ref<Node> handsPosition, rightHand;
    /// Between the shoulder blades.
    Ref<Node> topSpineTransform;
    /// At the temple, for a drop of sweat.
    Ref<Node> dropTransform;
    /// Where the dish is held; outside both rigs.
    Ref<Node> dishFinalPosition;
    /// Above the head.
    Ref<Node> orderBubbleAnchor;
    std::vector<PersonCrow> personCrows;

    /// These are hidden until an emotion or a reaction shows them.
    std::vector<Ref<Node>> spicyEffects;
    Ref<Node> glasses, catRewardEyes, coffeeReactionObject;
    Ref<SkinnedMeshRenderer> catEyes;

    /// A guest's own effect and reaction, which replace those of the dish.
    Prefab<DishMainEffect> rewardMainEffect;
    EmotionType rewardEmotionType = EmotionType::Default;
    Prefab<BearCostume> bearCostumePrefab;
    Prefab<PizzaCostume> pizzaCostumePrefab;
    Prefab<> bubbledFacePrefab;
    Prefab<IceCostume> iceCostumePrefab;
    Prefab<Crow> crowPrefab;
    Ref<ScenePath> coffeePath, coffeeDishPath;
    /// Units a second along those two paths.
    float followSpeed = 10, dishSpeed = 10;
    Curve pringleRotateCurve;

    // State

    std::string personAdRewardName;
    Ref<Node> finishDish;

private:
    void OnUpdate() override;
    Task GrowTired();

    void CarryDish();
    /// Swaps the standing rig for the walking one.
    void ShowWalkingRig();
    void WalkOut();
    /// Lets the queue refill, and goes.
    void Leave();

    /// True when a reaction sees to the dish, so that the customer does not pick it up.
    bool LeaveDishToReaction();
    /// Goes on with a reaction that waits for the dish to be in the hands.
    void OnDishCarried();
    /// Whether a reaction has taken the customer, who then does not walk out.
    bool IsTakenByReaction() const;
    /// Ends the effect and takes away the props that would outlast the customer.
    void KillReaction();

    Ref<PersonsQueue> personsQueue;
    Tween moveTweener, rotateTweener;
    TaskHandle tiredness;
    /// Set when the order is done, and when the customer starts for the door.
    bool isGoingOut = false, isWalkingOut = false;
    Vec3 exitPosition;
};
