/*
 * Runs the pouring step from the kettle's arrival to its departure. SetKettle must come before
 * Launch, because it makes the kettle and finds the mover that the later steps use. Launch starts
 * a task that watches the kettle's fill amount. When the bowl is full enough, that task stops the
 * kettle, clears the bar and the hint, sends the kettle up and calls the stored callback.
 */
#include "game/kitchen/soup/KettlePhase.h"

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/dishes/ServingDish.h"
#include "game/kitchen/gauge/GaugeBar.h"
#include "game/kitchen/noodles/press/Mover.h"
#include "game/kitchen/soup/Kettle.h"
#include "game/kitchen/soup/SoupFill.h"
#include "game/kitchen/soup/WidgetTutorialSoup.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

constexpr float AwayHeight = 20, PouringHeight = 5, TravelSeconds = 1;
constexpr float BarDelay = 0.3f, BarHidingSeconds = 0.3f;

Vec3 AboveDish(float height) {
    return ServingDish::Required().DishPosition() + Vec3::Up * height;
}

}  // namespace

void KettlePhase::SetKettle(const Prefab<Kettle>& levelKettle, SoupSubstanceDataPtr levelSoup) {
    // The level's choices replace the phase's own before anything is read from them. A soup must
    // be set by one or the other, as its jet and material are used just below.
    if (levelSoup) soupSubstanceData = std::move(levelSoup);
    if (levelKettle) kettlePrefab = levelKettle;
    kettle = Instantiate(kettlePrefab, Self());
    kettle->SetWaterPS(soupSubstanceData->soupJetPS);
    kettle->SetStreamColor(soupSubstanceData->soupMaterial->MainColor());
    kettle->Self().SetPosition(AboveDish(AwayHeight));
    mover = kettle->Self().Require<Mover>();
    // The mover gets the pivot only when the descent has ended, so that the two do not move the
    // kettle at once.
    Tween::Move(kettle, AboveDish(PouringHeight), TravelSeconds).OnComplete(this, [this] {
        mover->SetMovableObject(kettle->KettlePivot(), true);
    });
}

void KettlePhase::Launch(Action onComplete) {
    // Stored before the task starts, since the task ends by calling it.
    OnCompleteAction = std::move(onComplete);
    StartTask(AwaitFullBowl());
    kettle->Launch();
    ServingDish::Required().Transform().Require<SoupFill>().SetSoupSubstanceData(soupSubstanceData);
    After(BarDelay, [this] { ShowProgressBar(); });
    LaunchTutorial();
}

void KettlePhase::ShowProgressBar() {
    phaseProgressBar = ShowBarOverGauge(phaseProgressBarPrefab, UIScreens::Instance().canvas->Self());
    // Behind every screen, so that the pause screen covers it.
    phaseProgressBar->Self().SetSiblingIndex(0);
    kettle->SetProgressBar(*phaseProgressBar);
}

void KettlePhase::LaunchTutorial() {
    auto& tutorials = PlayerData::Instance().tutorials;
    // Read before the hint begins, because the widget's Show sets this same flag.
    const bool isFirstTime = !tutorials.Value().isShowedSoup;
    reminder.Begin(UIScreens::Instance().GetElement<WidgetTutorialSoup>(), isFirstTime);
    if (isFirstTime) tutorials.Save();
}

Task KettlePhase::AwaitFullBowl() {
    // At 0.89 the wait goes on; 0.9 ends it, so the bowl need not be brimming.
    co_await Until([this] { return kettle->FillAmount() >= FullEnough; });
    kettle->DisableKettle();
    // Let go before the kettle is tweened away, or the mover could still act on it during the
    // rise.
    mover->UnsetMovableObject();
    co_await OnComplete();
}

Task KettlePhase::OnComplete() {
    if (phaseProgressBar) phaseProgressBar->Hide();
    // The bar outlives Hide by 0.3 seconds, which leaves time for it to be seen hiding.
    Destroy(phaseProgressBar, BarHidingSeconds);
    reminder.End();
    co_await Tween::Move(kettle, AboveDish(AwayHeight), TravelSeconds);
    kettle->Self().SetActive(false);
    if (OnCompleteAction) OnCompleteAction();
}

// Covers a phase that is destroyed before the bowl is full, when OnComplete has not tidied up.
void KettlePhase::OnDestroy() {
    reminder.End();
    Destroy(phaseProgressBar);
}
