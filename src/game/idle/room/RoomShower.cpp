/*
 * Runs a visit to the restaurant as a cycle of states: Closed, Opening, Open, Closing and back to
 * Closed. Opening and closing are tasks that swap the world for the room and back, with a black
 * screen to cover the change, and the state keeps a second request from starting while one is
 * under way. The item data outlives the room, so multipliers and available upgrades can be asked
 * for while it is closed.
 */
#include "game/idle/room/RoomShower.h"

#include "engine/render/Camera.h"
#include "game/core/data/RemoteTable.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderTable.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/core/world/Eye.h"
#include "game/idle/city/City.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/RoomInterstitial.h"
#include "game/idle/income/IdleModel.h"
#include "game/idle/income/WidgetIdleMoney.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/idle/progress/KitchenUnlockDisplay.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/idle/progress/ScreenKitchenUnlocked.h"
#include "game/idle/progress/WidgetIdleProgress.h"
#include "game/idle/room/BlackScreen.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomItem.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/idle/tutorials/CrystalsTutor.h"
#include "game/idle/tutorials/IdleUpgradesScenario.h"
#include "game/idle/tutorials/ObjectFocuser.h"
#include "game/idle/tutorials/ScenarioChecker.h"
#include "game/idle/tutorials/WidgetIdleFocus.h"
#include "game/progression/league/LeaderBoardSystem.h"
#include "game/progression/stars/StarCollector.h"

namespace {

constexpr float TutorialDelay = 1, CurtainSeconds = 1, ClosingSeconds = 0.5f;

template <class T>
T& Element() {
    return *UIScreens::Instance().GetElement<T>();
}

template <class T>
bool IsShown() {
    return Element<T>().Self().IsActive();
}

std::optional<IdleRoom::JSONRoom> RoomTable() {
    return ReadRemoteTable<IdleRoom::JSONRoom>(&MoxKitGameConfig::json_room, "json_room");
}

}  // namespace

void RoomShower::Setup() {
    // Gives the items their saved records before any room is built.
    for (const auto& item : items) item->RegistrateRoomItem();
}

void RoomShower::OnStart() {
    Element<ScreenRoom>().backButton->AddClickAction([this] { HideRoom(); });
}

void RoomShower::ShowRoom(bool isShowBlackScreen) {
    if (state != State::Closed) return;
    // Set before the task starts, so a second call during the fade is ignored.
    state = State::Opening;
    time = Time::RealNow();
    MoxKit::trackEvent("OpenIdleGame");
    StartTask(Opening(isShowBlackScreen));
}

// The state stays Opening to the very end, so CanLeave is false and the back button cannot close a
// room that is still loading. The old surroundings are switched off only once the items have
// loaded.
Task RoomShower::Opening(bool isShowBlackScreen) {
    if (isShowBlackScreen) {
        Element<BlackScreen>().Show(false);
        co_await WaitReal(BlackScreen::FadeSeconds);
    }
    BuildRoom();
    co_await room->LoadItems();

    Environment::Instance().Self().SetActive(false);
    StarCollector::Instance().UpdateDisplay(nullptr, true);
    IdleProgress::Instance().UpdateDisplay(nullptr, true);
    Idle::IdleModel::Instance().Launch();
    co_await StartTutorials();

    if (isShowBlackScreen) {
        co_await WaitReal(CurtainSeconds);
        Element<BlackScreen>().Hide(false);
    }
    state = State::Open;
}

void RoomShower::BuildRoom() {
    room = Instantiate(roomPrefab, this);
    room->SetJSON(RoomTable());
    // Runs once per opening, since a reward wall is counted in openings, and after SetJSON has
    // handed the room its table.
    if (MoxKit::gameConfig().use_reward_walls_in_meta_room == 1) room->ItemsRewardWallsUpdate();
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, false);
    Eye::Instance().DoCamera(room->eye, 0, true);
}

void RoomShower::ApplyRoomTable() {
    IdleRoom::ApplyTable(RoomTable(), items);
}

// They all dim the room and hold its buttons, so only one runs in a visit.
Task RoomShower::StartTutorials() {
    if (!IdleSave::IsRoomTutorialDone()) {
        // Opening awaits this task, so with a black screen the delay also keeps the curtain down:
        // one second here and one more in Opening.
        if (IdleSave::Tutorials().isShowedIdleStartScreenFocus) co_await Wait(TutorialDelay);
        ShowTutorial();
        co_return;
    }
    ScenarioChecker::Instance().CheckForScenario(IdleUpgradesScenario(IdleUpgradesScenario::InRoom));
    // The check above may have put up a focus or the kitchen screen. The crystals tutorial starts
    // only if neither is showing.
    if (!IsShown<WidgetIdleFocus>() && !IsShown<ScreenKitchenUnlocked>()) room->crystalsTutor->StartTutorialIfDue();
}

bool RoomShower::CanLeave() const {
    // The state is tested first because the last condition dereferences the room, which is empty
    // while closed.
    return state == State::Open && !City::Instance().IsInTransfering() && !IsPresentDue() &&
           !IsShown<ScreenIdlePresent>() && !IsShown<ScreenKitchenUnlocked>() &&
           !room->_kitchenUnlockDisplay->IsFocusing();
}

bool RoomShower::IsPresentDue() const {
    return StarCollector::Instance().IsPresentDue() || IdleProgress::Instance().IsPresentDue();
}

ObjectFocuser& RoomShower::ObjectFocuser() const {
    return Self().Require<::ObjectFocuser>();
}

void RoomShower::HideRoom() {
    // UpgradeRoom checks CanLeave again, because an advert may come between the tap and the action
    // and things can change meanwhile.
    if (CanLeave()) AfterRoomInterstitial(this, [this] { UpgradeRoom(); });
}

void RoomShower::UpgradeRoom() {
    if (!CanLeave()) return;
    state = State::Closing;
    VibrationInitiator::Instance().QuickVibrate();
    StartTask(Closing());
    // Whole seconds since ShowRoom, the opening fade included: opened at 100.0 and closed at 172.6
    // reports 73.
    MoxKit::trackEvent("CloseIdleGame", Math::RoundToInt(Time::RealNow() - time));
}

// The room is destroyed and the table's surroundings return while the screen is dark; the curtain
// lifts last. UnloadRoom already sets the state to Closed, and nothing after it waits, so the rest
// runs in one go.
Task RoomShower::Closing() {
    Element<BlackScreen>().Show(false);
    co_await WaitReal(ClosingSeconds);
    UnloadRoom();
    Eye::Instance().DoCamera(GameCycle::Instance().ActiveOrderTable->eyeAnchor, 0, true);
    Environment::Instance().Self().SetActive(true);
    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, false);
    Element<BlackScreen>().Hide(false);
}

void RoomShower::UnloadRoom() {
    // During the opening fade there is no room yet, so a call then changes nothing, not even the
    // state.
    if (!room) return;
    Element<WidgetIdleFocus>().Hide(true);
    room->crystalsTutor->Cancel();
    Idle::IdleModel::Instance().Stop();
    // The tutorials and the income model are stopped before this, while the room they work with
    // still exists. Soft links are unloaded only after the room is destroyed.
    room->ClearRoom();
    DestroyNow(room);
    SoftLink::UnloadAll();
    state = State::Closed;
}

float RoomShower::GetMultiplier(std::initializer_list<RoomItemType> itemType) const {
    float product = 1;
    for (const auto& item : items) {
        // Each matching item counts once, even if its type is listed twice. Multipliers of 1.5 and
        // 2 give 3, no match gives 1, and a single multiplier of 0 makes the whole product 0.
        if (std::ranges::count(itemType, item->itemType) > 0) product *= item->GetCurrentState().multiplier;
    }
    return product;
}

bool RoomShower::IsAnyUpgradeAvailable() const {
    return std::ranges::any_of(items, [](const auto& item) { return item->IsCanBeUpgraded(); });
}

// Takes no payment and raises no level itself; it only reports the purchase. The configuration
// picks which of the two progress displays moves, and listeners of OnUpgradeItem are told last,
// after the display and the leaderboard.
void RoomShower::UpgradeItem(RoomItem& roomItem) {
    // With the stars the kitchen waits for the next opening, which looks at the count of upgrades again.
    if (MoxKit::gameConfig().is_myshlang_system_enable == 1) {
        StarCollector::Instance().UpdateDisplay(roomItem.UpgradeButton().Get(), false);
    } else {
        IdleProgress::Instance().UpdateDisplay(roomItem.UpgradeButton().Get(), false);
    }
    LeaderBoardSystem::Instance().OnLevelUpgrade();
    OnUpgradeItem.Raise(*roomItem.data);
}

// Needs a built room. The table is looked up with at(), so an id outside the list, a negative one
// included, throws instead of reading past the end.
void RoomShower::ShowTutorial() {
    WidgetIdleFocus& focus = Element<WidgetIdleFocus>();
    focus.Show(true);
    focus.StartTutorialFocus(Element<WidgetIdleMoney>().FocusItem(),
                             *room->roomItems.at(size_t(room->_tutorialTableId)),
                             Element<WidgetIdleProgress>().FocusItem());
}

void RoomShower::ShowExtraTutorial() {
    RoomItem& table = *room->roomItems.at(size_t(room->_extraTutorialTableId));
    table.StateBack();
    WidgetIdleFocus& focus = Element<WidgetIdleFocus>();
    focus.Show(true);
    focus.StartExtraTutorialFocus(Element<WidgetIdleMoney>().FocusItem(), table,
                                  Element<WidgetIdleProgress>().FocusItem());
}

void RoomShower::HideTutorial() {
    // The focus widget is not hidden here but told to go on to its bar step.
    Element<WidgetIdleFocus>().ActivateBarFocus();
}

void RoomShower::HideExtraTutorial() {
    Element<WidgetIdleFocus>().ActivateExtraBarFocus();
}
