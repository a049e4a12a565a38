/*
 * Runs the chopping from the choice of foods to the settling of the last slices. SetSalatDesk and
 * SetFood come before Launch, which uses the chosen desk and, a moment later, sizes the progress
 * bar by the slices in the box. Finish keeps the slice count for scoring, reports completion and
 * only then clears up the box.
 */
#include "game/kitchen/salad/SalatPhase.h"

#include "engine/render/Camera.h"
#include "game/core/inventory/SalatFood.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/kitchen/food/FoodCatalogue.h"
#include "game/kitchen/salad/SalatDesk.h"
#include "game/kitchen/salad/SalatFoodBox.h"
#include "game/screens/hud/PhaseProgressBar.h"
#include "game/toppings/pour/ScreenPour.h"

namespace {

constexpr float WideFieldOfView = 75, WideningSeconds = 0.5f;
constexpr float BarDelay = 0.3f, BadBorder = 0.7f;
/// The bar is full this many slices before the box is empty.
constexpr int SpareSlices = 5;
constexpr float DeskLingerSeconds = 10, SettlingSeconds = 0.7f;

}  // namespace

void SalatPhase::SetSalatDesk(const Prefab<>& desk) {
    // An empty prefab must not overwrite the one that Launch dereferences.
    if (desk) salatDeskPrefab = desk;
}

void SalatPhase::SetFood(const Foods& salatFood, Inventory::SalatFood* rewardSalatFood) {
    CreateFoodBox();
    auto& foodBox = box->Self().Require<Salat::FoodBox>();
    // The common foods and the reward are filled in separately, so a level can fix one and leave
    // the other to chance.
    foodBox.SetFood(salatFood.empty() ? GetRandomCommonFood() : salatFood);
    foodBox.SetRewardFood(rewardSalatFood ? *rewardSalatFood : *GetRandomRewardFood());
}

SalatPhase::Foods SalatPhase::GetRandomCommonFood() {
    return FoodCatalogue::PickCommon(Database::Instance().GetInventoryItems<Inventory::SalatFood>());
}

Inventory::SalatFood* SalatPhase::GetRandomRewardFood() {
    const Foods candidates = FoodCatalogue::RewardCandidates<Inventory::SalatFood>();
    return Random().Pick(candidates);
}

SalatDesk& SalatPhase::Desk() const {
    return tool->Self().Require<SalatDesk>();
}

void SalatPhase::Launch(Action onComplete) {
    UpdateCameraPosition();
    Begin(*salatDeskPrefab, std::move(onComplete));
    After(BarDelay, [this] { ShowProgressBar(); });
}

void SalatPhase::UpdateCameraPosition() {
    // With a dish carried over the camera moves to this phase's own view; otherwise it stays in
    // place and only its field of view changes.
    if (GameStash::SurvingDish) return Eye::Instance().DoCamera(_targetCamera, CameraSeconds, false);
    Camera& camera = Eye::Instance().MainCamera();
    Tween::Field(camera, camera.fieldOfView, WideFieldOfView, WideningSeconds);
}

void SalatPhase::ShowProgressBar() {
    _phaseProgressBar =
        Instantiate(_phaseProgressBarPrefab, UIScreens::Instance().GetElement<ScreenPour>()->SalatAnchor());
    _phaseProgressBar->Activate(BadBorder);
    const int slices = box->Self().Require<Salat::FoodBox>().allPotencialSlices;
    Log::Info("all slices {}", slices);
    // A box of 20 slices fills the bar at 15. The stub of each food falls uncounted, so the count
    // of cuts stays below the box's total.
    Desk().SetProgressBar(*_phaseProgressBar, slices - SpareSlices);
}

Task SalatPhase::Finish() {
    Destroy(_phaseProgressBar, BarDelay);
    co_await ClearAway();
    // The count is copied before the callback, since the order's result is read from this phase
    // and the desk is about to be destroyed.
    countSlices = Desk().SlicesCount();
    Destroy(tool, DeskLingerSeconds);
    if (OnCompleteAction) OnCompleteAction();
    co_await Wait(SettlingSeconds);
    // The slices get a moment to settle after the callback. Freezing goes through the foods in the
    // box, so it has to come before the box is destroyed.
    box->Self().Require<Salat::FoodBox>().FreezeFood();
    Destroy(box);
}

void SalatPhase::OnDestroy() {
    FoodPhase::OnDestroy();
    // The bar hangs under a UI screen and not under this node, so it has to be destroyed
    // separately.
    Destroy(_phaseProgressBar);
}
