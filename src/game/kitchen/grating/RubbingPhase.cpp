/*
 * Runs grating from the choice of grater to the clearing away. SetGrater comes first, then
 * SetFood, then Launch, because the box judges foods by the grater and Launch creates the tool
 * from it. The grater reports its steps to AddRubbingAmount, which only stores amounts; OnUpdate
 * passes them to the bar. Finish clears everything away before it calls the completion action.
 */
#include "game/kitchen/grating/RubbingPhase.h"

#include "engine/render/Camera.h"
#include "game/core/controls/WidgetTutorial.h"
#include "game/core/inventory/DrapedFood.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/kitchen/food/FoodCatalogue.h"
#include "game/kitchen/grating/FoodBox.h"
#include "game/kitchen/grating/Grater.h"
#include "game/toppings/pour/DecorateProgressBar.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"

namespace {

constexpr Vec2 TipPosition{0, 500};

RubbingPhase::Foods RandomCommonFood(const FoodBox& box) {
    RubbingPhase::Foods owned = Database::Instance().GetInventoryItems<Inventory::DrapedFood>();
    // Foods that the grater cannot take must go before the pick, or they could end up in the box.
    std::erase_if(owned, [&](const auto* food) { return !box.WorksWithGrater(food); });
    return FoodCatalogue::PickCommon(owned);
}

Inventory::DrapedFood& RandomRewardFood(const FoodBox& box) {
    RubbingPhase::Foods candidates = FoodCatalogue::RewardCandidates<Inventory::DrapedFood>();
    FoodCatalogue::Narrow(candidates, [&](const auto* food) { return box.WorksWithGrater(food); });
    return *Random().Pick(candidates);
}

}  // namespace

void RubbingPhase::SetGrater(Inventory::Grater* item) {
    // The cast gives null both for an unknown name and for an item that is no grater, and either
    // one throws here instead of failing later in Launch.
    graterPrefab = item ? item : dynamic_cast<Inventory::Grater*>(Database::Instance().GetItemByName(defaultGrater));
    if (!graterPrefab) throw std::runtime_error("There is no grater called " + defaultGrater);
}

void RubbingPhase::SetFood(const Foods& drapedFood, Inventory::DrapedFood* rewardDrapedFood) {
    CreateFoodBox();
    FoodBox& foodBox = box->Self().Require<FoodBox>();
    // This must be set before the foods are picked, since WorksWithGrater compares with it.
    foodBox.graterPrefab = graterPrefab;
    foodBox.SetFood(drapedFood.empty() ? RandomCommonFood(foodBox) : drapedFood);
    foodBox.SetRewardFood(rewardDrapedFood ? *rewardDrapedFood : RandomRewardFood(foodBox));
}

void RubbingPhase::Launch(Action onComplete) {
    // The first launch shows the tip at once; later ones leave it to OnUpdate, after
    // _delayBetweenTutorials idle seconds.
    if (!std::exchange(PlayerData::Instance().tutorials.Value().isShowedSprinkled, true)) ShowTip();
    _lastTimeTutorial = Time::Now();
    Eye::Instance().DoCamera(_targetCamera, CameraSeconds, false);
    Begin(graterPrefab->graterPrefabSoft.Require(), std::move(onComplete));

    const auto rate = UIScreens::Instance().GetElement<WidgetDecoratingRate>();
    rate->Show(false);
    // Until this is set, OnUpdate leaves the bar alone.
    decorateProgressBar = rate->DecorateProgressBar();
    _isInFocus = true;
}

void RubbingPhase::AddRubbingAmount(float amount) {
    if (box->isRewardWatched) {
        // The reward amount starts at 2/3, so a single step takes it to about 1.67, which OnUpdate
        // clamps to a full bar.
        rubbingRewardAmount += 1;
        rubbingAmount = FullGreen;
    } else {
        // At the grater's default of 1/90 a step, 60 steps reach the end of the green part. The
        // sum may grow past it, as it is clamped only when shown.
        rubbingAmount += amount;
    }
}

void RubbingPhase::OnUpdate() {
    const bool isIdle = Time::Now() - _lastTimeTutorial > _delayBetweenTutorials;
    if (_isInFocus && isIdle && !_isChoosedDecoration && !_isTutorialActive) ShowTip();
    if (!decorateProgressBar) return;
    decorateProgressBar->SetGreenFill(Math::Clamp(rubbingAmount, 0, FullGreen), false);
    decorateProgressBar->SetBlueFill(Math::Clamp01(rubbingRewardAmount), false);
}

void RubbingPhase::OnFoodPicked() {
    // This stays true, so the idle tip does not come back after the first pick.
    _isChoosedDecoration = true;
    StopTip();
    // The grater sets this flag at its first grating step, so a player who has grated before is
    // not taught again.
    if (!PlayerData::Instance().tutorials.Value().isShowedRubbing) tool->Self().Require<Grater>().ShowTutorial();
}

Task RubbingPhase::Finish() {
    // Cleared first, or OnUpdate could open the tip again while ClearAway is awaited.
    _isInFocus = false;
    StopTip();
    tool->Self().Require<Grater>().HideTutorial();
    UIScreens::Instance().GetElement<WidgetDecoratingRate>()->Hide(false);
    co_await ClearAway();
    Destroy(tool);
    Destroy(box);
    if (OnCompleteAction) OnCompleteAction();
}

void RubbingPhase::ShowTip() {
    _isTutorialActive = true;
    const auto tip = UIScreens::Instance().GetElement<WidgetTutorial>();
    tip->ShowTutor("select_food").SetIsEverlasting(true).SetWindowPosition(TipPosition);
}

void RubbingPhase::StopTip() {
    const auto tip = UIScreens::Instance().GetElement<WidgetTutorial>();
    // The tip widget is shared, so it is stopped only when this phase opened it and it is still
    // running. The flag is cleared in either case.
    if (std::exchange(_isTutorialActive, false) && tip->IsRunning()) tip->StopTutoral(false);
}
