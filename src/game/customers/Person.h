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
    EmotionType PlayedEmotion() const { return playedEmotion; }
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
    /// Steps along x in half a second, and answers where to.
    Vec3 MovePersonByX(float xFix);
    void FreezePerson();

    // The acting that the reaction scripts call for (reactions/PersonActs.cpp)

    void MakeAlchemistFirstStep() { Cue("alch"); }
    void MakeAlchemistSecondStep() { Cue("alch1"); }
    void MakeVolcano() { Cue("volcano"); }
    void MakeBubbles() { Cue("bubble"); }
    void MakeFireman() { Cue("fireman"); }
    void MakeRedmule() { Cue("redmule"); }
    void MakeSailor() { Cue("sailor"); }
    void MakePolicemanJump() { Cue("policemanJump"); }
    void MakeNakedGirlPosing() { Cue("posing"); }
    void MakeThief() { Cue("thief"); }
    void MakePepper() { Cue("pepper"); }
    void MakePepperOut() { Cue("pepper1"); }
    /// These two walk out of the picture; the customer is removed with the next level.
    void PepperExit() { WalkOff(40, 1.5f); }
    void AlchemicExit() { WalkOff(30, 1.25f); }

    bool IsGirl() const { return _isGirl; }
    /// The reaction or dish emotion that the served dish has set off; `Default` for none.
    EmotionType Reaction() const { return reaction; }

    // Authored

    std::vector<Emotion> emotions;
    Ref<SkinnedMeshRenderer> characterRenderer, characterRendererMove;
    /// Each is on its rig's root.
    Ref<Animator> _animator, _animatorMove;
    bool _isGirl = false;
    /// Seconds of every walk.
    float _moveDuration = 1;

    /// At the centre of the head; switching it off hides the face. Every anchor faces forward.
    Ref<Node> _faceTransform;
    Ref<Node> _neckTransform, _moveNeckTransform;
    /// On the crown of the head.
    Ref<Node> _headTransform, _moveHeadTransform;
    Ref<Node> _mouthTransform, _moveMouthTransform;
    /// At the centre of the head.
    Ref<Node> _bubblegumTransform, _moveBubblegumTransform;
    Ref<Node> _noseTransform, _moveNoseTransform;
    /// The left palm, which a carried dish follows, and the right one.
    Ref<Node> _handsPosition, _rightHand;
    /// Between the shoulder blades.
    Ref<Node> _topSpineTransform;
    /// At the temple, for a drop of sweat.
    Ref<Node> _dropTransform;
    /// Where the dish is held; outside both rigs.
    Ref<Node> dishFinalPosition;
    /// Above the head.
    Ref<Node> orderBubbleAnchor;
    std::vector<PersonCrow> _personCrows;

    /// These are hidden until an emotion or a reaction shows them.
    std::vector<Ref<Node>> _spicyEffects;
    Ref<Node> _glasses, _catRewardEyes, _coffeeReactionObject;
    Ref<SkinnedMeshRenderer> _catEyes;

    /// A guest's own effect and reaction, which replace those of the dish.
    Prefab<DishMainEffect> _rewardMainEffect;
    EmotionType _rewardEmotionType = EmotionType::Default;
    Prefab<BearCostume> bearCostumePrefab;
    Prefab<PizzaCostume> pizzaCostumePrefab;
    Prefab<> bubbledFacePrefab;
    Prefab<IceCostume> iceCostumePrefab;
    Prefab<Crow> crowPrefab;
    Ref<ScenePath> _coffeePath, _coffeeDishPath;
    /// Units a second along those two paths.
    float _followSpeed = 10, _dishSpeed = 10;
    Curve _pringleRotateCurve;

    // State

    std::string personAdRewardName;
    Ref<Node> _finishDish;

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
    void OnDestroy() override { KillReaction(); }

    void CheckForCustomRewardRection();
    void PlaceEffect(DishMainEffect& effect);
    void LaunchReaction(DishMainEffect& effect);
    /// What the mood has to wait for.
    Task ContinueReaction();

    void Cue(const char* trigger);
    void WalkOff(float distance, float slowness);
    void PutOnBearCostume();
    void PutOnPizzaCostume();
    void PutOnBubbledFace();
    void OnChuchalaRewardEffect();
    void KinderingPerson() { DisableAnimator(); }
    void StartCoffingProcess() { StartTask(CoffeeProcessing()); }
    Task CoffeeProcessing();
    Task Running(Ref<Node> moveObject);
    Task PringlesProcessing();
    Task FiremanProcessing();
    void MakeAsClown() { StartTask(ClownCreating()); }
    Task ClownCreating();
    Task ActAsCat();

    Ref<DishMainEffect> _dishEffect;
    /// A dish sets off one reaction at most, so this stands for a flag of each.
    EmotionType playedEmotion = EmotionType::Default;
    EmotionType reaction = EmotionType::Default;
    Ref<BearCostume> _bearCostume;
    Ref<PizzaCostume> _pizzaCostume;
    Ref<Node> _bubbledFace;
    Ref<IceCostume> _iceCostume;
    /// Along the coffee run.
    float _distance = 0;

    Ref<PersonsQueue> _personsQueue;
    Tween moveTweener, rotateTweener;
    TaskHandle tiredness;
    /// Set when the order is done, and when the customer starts for the door.
    bool _isGoingOut = false, isWalkingOut = false;
    Vec3 _exitPosition;
};
