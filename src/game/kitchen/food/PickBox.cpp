/*
 * Fills the box's slots with foods and decides whether a picked food is handed over at once or
 * only after an advert. Subclasses add foods through PutCommonFood and PutRewardFood; TryGetFood
 * then routes a pick, and ReturnFood brings a food back. The advert route ends in OnAdvertWatched,
 * which sets isRewardWatched, and from then on the reward food is picked like a common one.
 */
#include "game/kitchen/food/PickBox.h"

#include "engine/animation/Animator.h"
#include "game/core/SoftLink.h"
#include "game/core/audio/Sounds.h"
#include "game/customers/reactions/DishMainEffect.h"
#include "game/kitchen/food/BoxedFood.h"
#include "game/screens/ads/AdsMediator.h"

namespace {

constexpr float StarSeconds = 1;
/// The effect of the food from the advert outranks the others.
constexpr int CommonEffectOrder = 1, RewardEffectOrder = 2;

}  // namespace

BoxedFood& PickBox::Put(const SoftLink& prefab, Node& slot, int effectOrder) const {
    BoxedFood& added = Instantiate(prefab.Require<BoxedFood>(), slot);
    added.Self().SetLocalPosition(foodOffset);
    added.OnReturn();
    if (added.DishMainEffe()) added.DishMainEffe()->SetOrder(effectOrder);
    return added;
}

BoxedFood& PickBox::PutCommonFood(const SoftLink& prefab) {
    // The number of foods so far is the index of the next free slot. With no slot left, at()
    // throws, so callers check HasFreeSlot() first.
    BoxedFood& added = Put(prefab, *foodPositions.at(food.size()), CommonEffectOrder);
    food.emplace_back(added.Self());
    Sounds::Play(&Sounds::startDecorate);
    return added;
}

BoxedFood& PickBox::PutRewardFood(const SoftLink& prefab, const std::string& place, std::string adRewardName) {
    BoxedFood& added = Put(prefab, *rewardFoodPosition, RewardEffectOrder);
    rewardFood = added.Self();
    rewardName = std::move(adRewardName);
    StartAnimateRewardFood();
    Log::Info("trackRewardedOffer: {}", rewardName);
    adsMediator->ShowOffer(place);
    return added;
}

void PickBox::TryGetFood(Node& gettedfood, FoodAction AfterGettingAction) {
    if (&gettedfood != rewardFood.Get() || isRewardWatched) return AfterGettingAction(gettedfood);
    // The box may be gone when the advert ends, hence the Ref and its check. The action is set
    // before the offer is taken, so that no result can come without it.
    adsMediator->SetAction([box = Ref(this), AfterGettingAction](AdsMediator::ResultMediator result) {
        if (box && result == AdsMediator::ResultMediator::AdsDone) box->OnAdvertWatched(AfterGettingAction);
    });
    adsMediator->TakeOffer();
}

void PickBox::OnAdvertWatched(const FoodAction& AfterGettingAction) {
    Log::Info("Reward: {}", rewardName);
    GrantRewardFood();
    AfterGettingAction(*rewardFood);
    StopAnimateRewardDecorator();
    isRewardWatched = true;
    adsMediator->Self().SetActive(false);
}

void PickBox::ReturnFood(Node& returnedFood) {
    // Both tweens work in local space, so the food settles relative to its parent at that time.
    Tween::LocalMove(returnedFood, foodOffset, BoxedFood::MoveSeconds);
    Tween::LocalRotateTo(returnedFood, Quat::Identity, BoxedFood::MoveSeconds);
    Sounds::Play(&Sounds::stopDecorate);
    returnedFood.Require<BoxedFood>().OnReturn();
}

void PickBox::StartAnimateRewardFood() {
    AnimateReward(true);
}

void PickBox::StopAnimateRewardDecorator() {
    AnimateReward(false);
}

void PickBox::AnimateReward(bool on) {
    if (!rewardFoodAnimator || !starsVFX) return;
    rewardFoodAnimator->SetSpeed(on ? 1 : 0);
    for (Node* star : starsVFX->Children()) Tween::Scale(star, on ? 1.f : 0.f, StarSeconds);
}
