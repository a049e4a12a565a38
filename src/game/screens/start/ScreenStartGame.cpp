/*
 * Sets up the menu from the player's progress and the prepared level, and leads on to the level,
 * the restaurant or the inventory. Show ends any tutorial left over, then SetUpButtons picks what
 * is visible and may begin a new one. The start buttons go straight to OnTapToStart, while the
 * other two pass through Leave, which resets half-pressed start buttons and may put an
 * interstitial first. Flags in PlayerData's tutorials decide which tutorials are still due.
 */
#include "game/screens/start/ScreenStartGame.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/tutorials/IdleUpgradesScenario.h"
#include "game/idle/tutorials/ScenarioChecker.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/stars/StarsVipPanel.h"
#include "game/screens/ads/MenuInterstitial.h"
#include "sdk/MoxKit.h"

namespace {

constexpr int RoomLevel = 5;
constexpr size_t GuestsBeforeStarsTutorial = 3;
constexpr float SettingsHiddenX = -200, SettingsSlideSeconds = 0.5f;
constexpr float LockSeconds = 0.5f;

void AddOnce(PlayerPrefsData<std::vector<PlayerData::Item>>& list, const std::string& name) {
    // A name already on the list is neither added nor saved again, so the list's size can serve as
    // a count of different guests.
    if (std::ranges::count(list.Value(), name, &PlayerData::Item::name) > 0) return;
    list.Value().push_back({.name = name});
    list.Save();
}

void RememberBonusGuest(const LevelData& level) {
    // The node's name is the guest's key in the saved lists, so renaming the node would make a
    // known guest count as new. The queue must have a first person by now.
    const std::string& name = GameCycle::Instance().ActivePersonsQueue->FirstPersonInQueue()->Self().name;
    AddOnce(PlayerData::Instance().rewardCharacters, name);
    // The guest of a reward level joins only the reward characters here; on other bonus levels it
    // enters the inventory as well.
    if (!level.RewardLevel()) AddOnce(PlayerData::Instance().inventory, name);
}

bool IsStarsTutorialDue() {
    const PlayerData& player = PlayerData::Instance();
    // All four must hold: the system is switched on, three or more guests are listed, the player
    // has no stars yet, and the tutorial has not been shown.
    return MoxKit::gameConfig().is_myshlang_system_enable == 1 &&
           player.rewardCharacters.Value().size() >= GuestsBeforeStarsTutorial && player.myshlangStars <= 0 &&
           !player.tutorials.Value().isShowedMyshlangStarsStart;
}

}  // namespace

void ScreenStartGame::OnCreate() {
    upgradeRoomButton->OnClickAction = [this] { OnUpgradeRoom(); };
    inventoryButton->OnClickAction = [this] { OnInventory(); };
    for (const auto& button : StartButtons()) button->OnClickAction = [this] { OnTapToStart(); };
}

void ScreenStartGame::Show(bool) {
    // A slide-out left running by Hide would pull against the new slide-in.
    Tween::KillAll(settings->Self());
    settings->SetAnchoredPosition({SettingsHiddenX, settings->AnchoredPosition().y});
    settings->TweenAnchoredX(0, SettingsSlideSeconds);
    // Must come before SetUpButtons, which may begin a tutorial that this would end at once.
    EndTutorial();
    Self().SetActive(true);
    KeyCollector::Instance().ActivateKeyStashOn(this);
    _cloudInfo->SetLocalScale(0);
    SetUpButtons();
    ScenarioChecker::Instance().CheckForScenario(IdleUpgradesScenario(IdleUpgradesScenario::OnStartScreen));
}

void ScreenStartGame::Hide(bool immediately) {
    // An immediate hide can leave the settings where they are, since Show puts them at -200 itself
    // before sliding them in.
    if (!immediately) settings->TweenAnchoredX(SettingsHiddenX, SettingsSlideSeconds);
    Self().SetActive(false);
    EndTutorial();
}

void ScreenStartGame::OnLateUpdate() {
    // Placed afresh on each late update, so that the buttons follow the anchor when it moves.
    startButtonsParent->SetPosition(Canvas::Over(Eye::Instance().StartButtonPosition().Position()));
}

std::array<Ref<CustomButton>, 4> ScreenStartGame::StartButtons() const {
    return {rollButton, sliceButton, noodlesButton, nigiriButton};
}

Ref<CustomButton> ScreenStartGame::StartButtonFor(const LevelData& level) const {
    using enum LevelData::LevelOrderType;
    switch (level.OrderType()) {
        case ROLL: return rollButton;
        case SASHIMI:
        case Salat: return sliceButton;
        case Noodles:
        case Soup: return noodlesButton;
        case Nigiri: return nigiriButton;
        // An order without a type gets null, and SetUpButtons then leaves all four start buttons
        // hidden.
        case NONE: break;
    }
    return nullptr;
}

void ScreenStartGame::SetUpButtons() {
    const PlayerData& player = PlayerData::Instance();
    const LevelData& level = *Runtime::Instance().CurrentLevelData();
    // Hidden first, so that the button of an earlier order's type does not stay beside the new
    // one.
    for (const auto& button : StartButtons()) button->Self().SetActive(false);
    vipPlashke->SetActive(false);

    upgradeRoomButton->Self().SetActive(player.level >= RoomLevel);
    // Applies at level 5 exactly. OnUpgradeRoom sets the flag, so until the room button has been
    // used the tutorial returns at each showing on that level.
    if (player.level == RoomLevel && !player.tutorials.Value().isShowedIdleStartScreenFocus) StartFocusOnIdleTutorial();
    roomUpgradeNotification->SetActive(RoomShower::Instance().IsAnyUpgradeAvailable());

    // Comes before the plate, because the stars tutorial counts this guest too: with two names
    // stored, a new third one can make it due now.
    if (level.LevelType() == LevelData::LevelTypes::Bonus) RememberBonusGuest(level);
    if (const Ref<CustomButton> button = StartButtonFor(level)) button->Self().SetActive(true);
    if (level.RewardLevel()) SetUpVipPlate(level);
    // The exchange clears the request as it reads it, so one request serves one showing.
    if (std::exchange(IsStartExitStarsTutorial, false)) StartExitStarsTutorial();
}

void ScreenStartGame::SetUpVipPlate(const LevelData& level) {
    const bool withTutorial = IsStarsTutorialDue();
    vipPlashke->SetActive(true);
    _vipPanelStar->Launch(level.Character()->withOldVipPanel, withTutorial);
    if (!withTutorial) return;
    auto& tutorials = PlayerData::Instance().tutorials;
    // Saved before the tutorial starts, so that leaving it halfway does not bring it back.
    tutorials.Value().isShowedMyshlangStarsStart = true;
    tutorials.Save();
    StartStarsTutorial();
}

void ScreenStartGame::OnTapToStart() {
    Runtime& runtime = Runtime::Instance();
    const bool isBonus = runtime.CurrentLevelData()->LevelType() == LevelData::LevelTypes::Bonus;
    UIScreens::Instance().GoToScreen(isBonus ? TypeScreen::BONUS_GAME_HUD : TypeScreen::GAME_HUD, false);
    DeactivateDisplayKey();
    runtime.StartLevel();
    UIScreens::Instance().WaitInteractable(LockSeconds);
}

void ScreenStartGame::OnUpgradeRoom() {
    auto& tutorials = PlayerData::Instance().tutorials;
    // The exchange sets the flag and answers its old value. On the first visit that is false, so
    // the change is saved and no advert may come first; on later visits nothing needs saving and
    // an interstitial may precede the room.
    const bool hasBeenThere = std::exchange(tutorials.Value().isShowedIdleStartScreenFocus, true);
    if (!hasBeenThere) tutorials.Save();
    Leave(hasBeenThere, [this] { UpgradeRoom(); });
}

void ScreenStartGame::UpgradeRoom() {
    Sounds::Play(&Sounds::transitionToRoom);
    VibrationInitiator::Instance().QuickVibrate();
    RoomShower::Instance().ShowRoom(true);
    UIScreens::Instance().WaitInteractable(LockSeconds);
}

void ScreenStartGame::OnInventory() {
    Leave(true, [] { UIScreens::Instance().GoToScreen(TypeScreen::INVENTORY_SCREEN); });
}

void ScreenStartGame::Leave(bool mayShowAdvert, Action go) {
    // A start button in mid-press would start the level behind the other screen.
    for (const auto& button : StartButtons()) {
        // A button counts as being in mid-press when it is running but cannot be clicked; the
        // others keep their state.
        if (button->IsRunning() && !button->IsClickable()) button->ResetState();
    }
    if (!mayShowAdvert) return go();
    AfterMenuInterstitial(this, std::move(go));
}
