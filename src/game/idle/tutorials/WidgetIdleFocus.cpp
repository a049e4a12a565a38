/*
 * Runs the two room tutorials as coroutines that light up one object at a time and show a hint for
 * it. Show has to come first, because it fetches the focuser and shrinks the clouds; a Start call
 * then stores the targets and launches the task. The table step ends without a timer:
 * ActivateBarFocus or ActivateExtraBarFocus carries on from there. The `running` state decides
 * which of these calls count, and Close sets it back to Nothing while it gives the room its
 * controls back.
 */
#include "game/idle/tutorials/WidgetIdleFocus.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/income/CollectButton.h"
#include "game/idle/progress/KitchenUnlockDisplay.h"
#include "game/idle/room/BlackScreen.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomItem.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/idle/tutorials/IdleUpgradesScenario.h"
#include "game/idle/tutorials/ObjectFocuser.h"
#include "game/idle/tutorials/ScenarioChecker.h"

using IdleSave::MarkSeen;
using Flags = SaveRecords::Tutorals;

namespace {

constexpr float HintSeconds = 4, AppearSeconds = 0.3f;
// The most that the extra tutorial's purchase may cost: with 500 money the price is 200, with 120
// it is 120.
constexpr int ExtraTutorialPrice = 200;

ScreenRoom& RoomScreen() {
    return *UIScreens::Instance().GetElement<ScreenRoom>();
}

bool IsIdleRewardOn() {
    // Only the value 1 counts as on. With any other, both money hints, the first and the last, are
    // passed over.
    return MoxKit::gameConfig().is_offline_reward_enable == 1;
}

void ShowKitchenInfo(bool shown) {
    if (const Ref<Room> room = RoomShower::Instance().room)
        room->_kitchenUnlockDisplay->InfoTextObject().SetActive(shown);
}

void Grow(Node& cloud) {
    cloud.SetActive(true);
    Tween::Scale(cloud, 1, AppearSeconds);
}

}  // namespace

void WidgetIdleFocus::Show(bool) {
    Self().SetActive(true);
    ShowOnly(nullptr);
    // With no reward to explain, the first money step is marked as seen, so that Tutorial skips
    // it.
    if (!IsIdleRewardOn()) MarkSeen(&Flags::isShowedIdleMoneyFocus);
    ScreenRoom& screen = RoomScreen();
    // This has to be read before Disable, so that Close brings back only a button that was active.
    _isRewardButtonHided = screen.RewardCollectButton().Self().IsActive();
    screen.RewardCollectButton().Disable();
    screen.SetButtonsClickable(false);
    ShowKitchenInfo(false);
    // Grow scales a cloud up to 1 from whatever size it has, so each must start at 0.
    for (const Ref<Node>& cloud : {_infoCloud1, _infoCloud2, _infoCloud3}) cloud->SetLocalScale(0);
    _objectFocuser = RoomShower::Instance().ObjectFocuser();
    _objectFocuser->SetupObjects({UIScreens::Instance().GetElement<BlackScreen>()->Self()});
}

void WidgetIdleFocus::Hide(bool immediately) {
    if (!immediately) {
        StartTask(FinishTutorial(true));
    } else if (running == Running::Nothing) {
        Self().SetActive(false);
    } else {
        Close(true);
    }
}

void WidgetIdleFocus::Close(bool immediately) {
    // The exchange clears the state and still yields the old one. When the main tutorial closes,
    // the camera and the cars keep their present setting; from any other state both are switched
    // on.
    if (std::exchange(running, Running::Nothing) != Running::Main)
        RoomCameraMover::IsEnabled = RoomCars::isEnabled = true;
    _objectFocuser->Release(immediately);
    RoomScreen().SetButtonsClickable(true);
    // Clearing the flag as it is read keeps a second Close from showing the button again.
    if (std::exchange(_isRewardButtonHided, false)) RoomScreen().RewardCollectButton().Show();
    ShowKitchenInfo(true);
    Self().SetActive(false);
}

void WidgetIdleFocus::ShowOnly(const Node* hint) {
    for (const Ref<Node>& panel : {Ref<Node>(_infoPanel->Self()), _tapInfoPanel, _finishInfoPanel, _progressBarInfo,
                                   _tapInfoPanelExtra, _extraTutorialEnd}) {
        panel->SetActive(panel.Get() == hint);
    }
}

void WidgetIdleFocus::StartTutorialFocus(Node& moneyCounter, RoomItem& item, Node& progressBar) {
    if (running != Running::Nothing) return;
    running = Running::Main;
    _firstFocusItem = moneyCounter;
    table = item;
    _barFocus = progressBar;
    StartTask(Tutorial());
}

Task WidgetIdleFocus::Tutorial() {
    // This copy is taken before MoneyFocus changes the marks, so further down it still tells
    // whether the money step ran just now. If it did, the table is focused at once.
    const Flags seen = IdleSave::Tutorials();
    if (seen.isShowedIdleMoneyFocus) {
        co_await NextFrame();
    } else {
        co_await MoneyFocus();
    }
    if (seen.isShowedIdleBarFocus) {
        co_await FinishTutorial(false);
    } else if (seen.isShowedIdleTableFocus) {
        co_await BarFocus(false);
    } else {
        table->ActivateTutorialTouch();
        TableFocus(!seen.isShowedIdleMoneyFocus, [this] { ShowOnly(_tapInfoPanel.Get()); });
    }
}

Task WidgetIdleFocus::MoneyFocus() {
    // True only until the start screen mark is set, so it must be read before the marks below.
    const bool immediatly = !IdleSave::Tutorials().isShowedIdleStartScreenFocus;
    SetFocusToObject(_firstFocusItem, nullptr, immediatly, [this] { StartTask(ShowInfoDelayed(true)); }, true);
    MarkSeen(&Flags::isShowedIdleStartScreenFocus);
    MarkSeen(&Flags::isShowedIdleMoneyFocus);
    co_await WaitReal(_transitionTime + _objectFocuser->HideDuration());
}

void WidgetIdleFocus::SetFocusToObject(Ref<Node> focusObject, Ref<Node> additionalObject, bool immediatly,
                                       Action OnHideObjects, bool extraPulse) {
    if (_objectFocuser)
        _objectFocuser->FocusOnItem(focusObject, additionalObject, immediatly, std::move(OnHideObjects), extraPulse);
}

Task WidgetIdleFocus::ShowInfoDelayed(bool isDelayed) {
    // The panel is made transparent before ShowOnly activates it, or it would flash at full
    // strength before the fade.
    _infoPanel->SetAlpha(0);
    if (isDelayed) co_await WaitReal(0.5f);
    ShowOnly(&_infoPanel->Self());
    Tween::Fade(*_infoPanel, 1, AppearSeconds);
}

void WidgetIdleFocus::TableFocus(bool immediatly, Action onDimmed) {
    // The last argument asks for the extra pulse, which the table gets only when its focus is
    // immediate, that is, straight after the money step.
    SetFocusToObject(table->Table(), table->UpgradeButton()->Self(), immediatly, std::move(onDimmed), immediatly);
}

void WidgetIdleFocus::ActivateBarFocus() {
    if (running == Running::Main) StartTask(BarFocus(true));
}

Task WidgetIdleFocus::BarFocus(bool immediatly) {
    // The mark is set even when the bar is not shown: with is_myshlang_system_enable other than 0,
    // the step lasts one frame and the tutorial goes on to its end.
    MarkSeen(&Flags::isShowedIdleBarFocus);
    if (MoxKit::gameConfig().is_myshlang_system_enable != 0) {
        ShowOnly(nullptr);
        co_await NextFrame();
    } else {
        SetFocusToObject(_barFocus, nullptr, immediatly, {}, true);
        ShowOnly(_progressBarInfo.Get());
        co_await WaitReal(HintSeconds);
    }
    co_await FinishTutorial(true);
}

Task WidgetIdleFocus::FinishTutorial(bool immediatly) {
    // The table is marked here and not in TableFocus, so a tutorial cut short while it waits for
    // the purchase begins at the table again.
    MarkSeen(&Flags::isShowedIdleTableFocus);
    if (IsIdleRewardOn()) {
        SetFocusToObject(_firstFocusItem, nullptr, immediatly, {}, true);
        ShowOnly(_finishInfoPanel.Get());
        co_await WaitReal(HintSeconds);
    } else {
        co_await NextFrame();
    }
    MarkSeen(&Flags::isShowedIdleMoneyFocusExit);
    Close(false);
}

void WidgetIdleFocus::StartExtraTutorialFocus(Node& moneyCounter, RoomItem& item, Node& progressBar) {
    if (running != Running::Nothing) return;
    running = Running::Extra;
    _firstFocusItem = moneyCounter;
    table = item;
    _barFocus = progressBar;
    StartTask(ExtraTutorial());
}

Task WidgetIdleFocus::ExtraTutorial() {
    co_await NextFrame();
    table->ActivateExtraTutorialTouch();
    // Only a purchase ends the tutorial, so this one costs no more than the player has.
    table->MakeAsSoft(std::min<int>(ExtraTutorialPrice, PlayerData::Instance().money));
    TableFocus(false, [this] {
        // The dimming may end after the purchase or after Close, and the table hint would then
        // cover a later step or a finished tutorial.
        if (running != Running::Extra) return;
        ShowOnly(_tapInfoPanelExtra.Get());
        Grow(*_infoCloud1);
    });
}

void WidgetIdleFocus::ActivateExtraBarFocus() {
    if (running != Running::Extra) return;
    // Changing the state before the task starts makes a second call return above, so the ending
    // runs once.
    running = Running::ExtraEnd;
    StartTask(ExtraTutorialEnd());
}

Task WidgetIdleFocus::ExtraTutorialEnd() {
    ShowOnly(_extraTutorialEnd.Get());
    Grow(*_infoCloud2);
    co_await WaitReal(HintSeconds);
    _infoCloud2->SetActive(false);
    Grow(*_infoCloud3);
    co_await WaitReal(HintSeconds);
    // The check comes while `running` is still ExtraEnd, so neither tutorial of this widget can be
    // started from within it.
    ScenarioChecker::Instance().CheckForScenario(IdleFinishUpgradesScenario(IdleFinishUpgradesScenario::End));
    Close(false);
}
