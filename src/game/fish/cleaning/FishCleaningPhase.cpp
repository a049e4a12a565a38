/*
 * Leads the player through one fish: Launch moves the camera, opens the screen and starts the
 * cleaner, whose callback ends the scraping and starts CutFish. That task waits for the fish to be
 * cut and then moves the game on to its next phase. While _isInFocus is set, OnUpdate brings the
 * tip back whenever the pointer has been idle for too long.
 */
#include "game/fish/cleaning/FishCleaningPhase.h"

#include "engine/platform/Input.h"
#include "game/core/controls/WidgetTutorial.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/fish/KnifeTip.h"
#include "game/fish/cleaning/Cleaner.h"
#include "game/fish/cleaning/Fish.h"
#include "game/fish/cleaning/ScreenFishCleaning.h"

namespace {

constexpr float CameraSeconds = 1;

ScreenFishCleaning& Hud() {
    return *UIScreens::Instance().GetElement<ScreenFishCleaning>();
}

}  // namespace

void FishCleaningPhase::SetFish(const Node* fishPrefab) {
    _cleaner->SetFish(fishPrefab ? *fishPrefab : *defaultFishPrefab);
}

// The prefab passed in comes first, then that of the selected knife, and the default serves when
// neither gives one.
void FishCleaningPhase::SetKnife(const Node* knifePrefab) {
    const auto* item = Database::Instance().GetSelectedItemByType<Inventory::Knife>();
    if (!knifePrefab && item) knifePrefab = item->fishCleaningPhasePrefabSoft.Load();
    _cleaner->SetKnife(knifePrefab ? *knifePrefab : *defaultKnifePrefab);
}

void FishCleaningPhase::Launch(bool skipCut) {
    _skipCut = skipCut;
    Eye::Instance().DoCamera(camera, CameraSeconds, false);
    UIScreens::Instance().GoToScreen(TypeScreen::FISH_CLEANING, false);

    auto& tutorials = PlayerData::Instance().tutorials;
    if (!tutorials.Value().isShowedCleaning) {
        ShowTip();
        tutorials.Value().isShowedCleaning = true;
        tutorials.Save();
    }
    _cleaner->Launch([this] { OnComplete(); });
    After(FishHudScreen::DelaySeconds,
          [this] { _cleaner->SetupProgressBar(Hud().ShowBarAndKeys(_phaseProgressBarPrefab)); });
    OrderMediator::Add(*this);
    _isInFocus = true;
}

void FishCleaningPhase::OnUpdate() {
    if (!_isInFocus) return;
    const PointerState& pointer = Input::Pointer();
    // Holding keeps moving the start of the idle time. With a delay of 4, a pointer let go at 10 s
    // brings the tip back just after 14 s.
    if (pointer.held) {
        _lastTimeTutorial = Time::Now();
    } else if (!_isTutorialActive && Time::Now() - _lastTimeTutorial > _delayBetweenTutorials) {
        ShowTip();
    }
    if (pointer.pressed) StopTip();
}

void FishCleaningPhase::ShowTip() {
    ShowKnifeTip(tutorialSprite).SetIsEverlasting(true);
    _isTutorialActive = true;
}

void FishCleaningPhase::StopTip() {
    // The exchange clears the flag and asks the widget to stop only if this phase had put a tip
    // up.
    if (std::exchange(_isTutorialActive, false)) UIScreens::Instance().GetElement<WidgetTutorial>()->StopTutoral(false);
}

void FishCleaningPhase::OnComplete() {
    // Focus goes first, so that OnUpdate cannot bring the tip back during the cutting.
    _isInFocus = false;
    StopTip();
    StartTask(CutFish());
}

Task FishCleaningPhase::CutFish() {
    Hud().DeactivateDisplayKey();
    UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);
    co_await _cleaner->CurrentFish->Drop(_skipCut);
    GameCycle::Instance().ToNextPhase();
}
