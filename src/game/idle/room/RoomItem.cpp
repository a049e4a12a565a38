/*
 * Shows an item's saved level as a model, and sells the next one. A tap on the buy button reaches
 * `OnClick`, which upgrades at once if the balance covers the price, or after an advert where the
 * state asks for one. Both ways meet in `UpgradeItem`, which adds the points, takes the payment,
 * writes the record, rebuilds the view and tells the room. The record must change before the view
 * is rebuilt, since the view follows the saved level. Items with no place or prefab for a button
 * go without one.
 */
#include "game/idle/room/RoomItem.h"

#include "engine/ui/Canvas.h"
#include "game/core/data/EnumNames.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/WalletLink.h"
#include "game/idle/income/IdleModel.h"
#include "game/idle/income/WidgetIdleMoney.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/idle/tutorials/IdleUpgradesScenario.h"
#include "game/idle/tutorials/ScenarioChecker.h"
#include "game/idle/tutorials/WidgetIdleFocus.h"
#include "game/progression/wallet/WidgetWallet.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

using IdleRoom::CurrencyType;
using IdleRoom::RoomItemState;

namespace {

constexpr float ButtonDelay = 0.2f;

// A price equal to the balance can be paid. Anything but crystals is measured against money, so
// callers deal with advert states first.
bool CanPay(const RoomItemState& state) {
    const PlayerData& player = PlayerData::Instance();
    return (state.currencyType == CurrencyType::Hard ? player.crystals : player.money).Value() >= state.price;
}

UpgradeButton::ButtonState LookFor(const RoomItemState& state) {
    using enum UpgradeButton::ButtonState;
    if (state.currencyType == CurrencyType::Reward) return Reward;
    if (state.currencyType == CurrencyType::Hard) return CanPay(state) ? Crystals : NoCrystals;
    return CanPay(state) ? Money : NoMoney;
}

// `level` is the one just reached: an item named `WallFloor` going from 1 to 2 is tracked as
// `wallfloor_lvl2`.
void TrackPurchase(RoomItemType type, int level, CurrencyType currency) {
    using enum MoxKit::ItemSource;
    std::string name = fmt::format("{}_lvl{}", EnumName(type), level);
    for (char& letter : name) letter = char(std::tolower(letter));
    const auto source = currency == CurrencyType::Reward ? Ads
                        : currency == CurrencyType::Hard ? HardCurrency
                                                         : SoftCurrency;
    MoxKit::trackItem(name, 0, source, {{"type", "room_item"}, {"source", "meta_room"}});
}

}  // namespace

// An item in a room waits for `Room::LoadItems`, which builds one a frame; an item by itself has
// to build its own view.
void RoomItem::OnEnable() {
    if (!OwningRoom()) SetState();
}

Room* RoomItem::OwningRoom() {
    if (!m_Room) m_Room = Self().GetInParents<Room>();
    return m_Room.Get();
}

bool RoomItem::IsCurrentStateReward() const {
    const RoomItemState* next = data->NextState();
    return next && next->currencyType == CurrencyType::Reward;
}

void RoomItem::SetState() {
    DestroyNow(stateInstance);
    stateInstance = Instantiate(data->GetCurrentState().prefabSoft.Require(), this);
    if (showUpgradeAnimation) Tween::PunchScale(stateInstance, Vec3::All(0.4f), 0.4f);
}

void RoomItem::StateBack() {
    IdleSave::FindRecord(data->itemType)->level = 0;
    PlayerData::Instance().roomItemsStates.Save();
    SetState();
}

void RoomItem::SetUpgradeButton(bool setTutorialFinger, bool setExtraTutorialFinger) {
    // Leaves before the flags are set, so `ActivateTutorialTouch` does not reach for a button that
    // was not made.
    if (!upgradeButtonPosition || !upgradeButtonPrefab) return;
    _isSetTutorialFinger = setTutorialFinger;
    _isSetExtraTutorialFinger = setExtraTutorialFinger;
    upgradeButton = Instantiate(upgradeButtonPrefab, UIScreens::Instance().GetElement<ScreenRoom>()->buttonsView);
    upgradeButton->openedButton->AddClickAction([this] { OnClick(); });
    upgradeButton->AddClickAction([this] { OpenButton(); });
    UpdateButtonPosition();
    UpdateButton();
    Tween::Call(this, ButtonDelay, [this] { SetButtonPos(); });
}

void RoomItem::SetButtonPos() {
    UpdateButtonPosition();
    UpdateButton();
    UpdateRoomLevel();
}

void RoomItem::CallculatePosition() {
    upgradeButton->PlaceAt(Canvas::Over(upgradeButtonPosition->Position()));
}

void RoomItem::UpdateButtonPosition() {
    if (!upgradeButton) return;
    CallculatePosition();
    if (!_isSetTutorialFinger && !_isSetExtraTutorialFinger) return;
    const WidgetIdleFocus& focus = *UIScreens::Instance().GetElement<WidgetIdleFocus>();
    if (_isSetTutorialFinger) focus.Finger().SetPosition(upgradeButton->Self().Position());
    if (_isSetExtraTutorialFinger) focus.FingerExtra().SetPosition(upgradeButton->Self().Position());
}

// The order matters: an item with nothing left to sell loses its button, then a locked kitchen
// disables it, and only then does the currency count. The level shown is the one on sale, so an
// item at 2 shows 3.
void RoomItem::UpdateButton() {
    if (!upgradeButton) return;
    const RoomItemState* next = data->NextState();
    if (!next) return upgradeButton->SetActive(false);
    if (IsHided) return upgradeButton->Disable();
    if (next->currencyType == CurrencyType::Hard) {
        CheckForUpgradeButtonByCrystal();
    } else {
        upgradeButton->SetActive(true);
    }
    upgradeButton->SetLevel(Level() + 1);
    upgradeButton->SetPrice(std::to_string(next->price));
    upgradeButton->SetButtonState(LookFor(*next), true);
}

void RoomItem::CheckForUpgradeButtonByCrystal() {
    // At level 15 the button is still off; at 16 it is on.
    if (PlayerData::Instance().level <= LastLevelWithoutCrystals) return upgradeButton->Disable();
    upgradeButton->SetActive(true);
}

void RoomItem::OpenButton() {
    VibrationInitiator::Instance().QuickVibrate();
    // Closes the others first, so that one button is open at a time.
    OwningRoom()->CloseAllButtons();
    upgradeButton->OpenButton(false);
    if (IsCurrentStateReward()) upgradeButton->adsMediator->ShowOffer(MoxKitApp::AD_REWARDED_ROOM_ITEM);
}

void RoomItem::CloseButton() {
    if (upgradeButton && upgradeButton->isOpened) upgradeButton->CloseButton(false);
}

void RoomItem::Clear() {
    // Emptied as it is destroyed, so the room's late update finds no button to move.
    Destroy(std::exchange(upgradeButton, {}));
}

void RoomItem::OnClick() {
    const RoomItemState* next = data->NextState();
    if (!next || RoomShower::Instance().IsPresentDue()) return;
    if (next->currencyType == CurrencyType::Reward) {
        TryUpgradeItem();
    } else if (CanPay(*next)) {
        UpgradeItem();
        const SaveRecords::Tutorals& seen = IdleSave::Tutorials();
        if (!seen.isShowedIdleTableFocus && !seen.isShowedIdleBarFocus) RoomShower::Instance().HideTutorial();
    } else {
        // Returns, so a refused purchase does not set off the scenario check below.
        return next->currencyType == CurrencyType::Hard ? ShowNotEnoughCrystalsText() : ShowNotEnoughMoneyText();
    }
    ScenarioChecker::Instance().CheckForScenario(IdleFinishUpgradesScenario(IdleFinishUpgradesScenario::Upgraded));
}

void RoomItem::ShowNotEnoughMoneyText() {
    upgradeButton->ShowNotEnoughMoney();
}

void RoomItem::ShowNotEnoughCrystalsText() {
    upgradeButton->ShowNotEnoughCrystals();
}

void RoomItem::TryUpgradeItem() {
    // The item may be gone when the advert ends, so the callback holds a reference it can test
    // instead of a bare `this`.
    upgradeButton->adsMediator->SetAction([self = Ref<RoomItem>(this)](AdsMediator::ResultMediator result) {
        if (self && result == AdsMediator::ResultMediator::AdsDone) self->UpgradeItem();
    });
    upgradeButton->adsMediator->TakeOffer();
}

// Does not check the balance: that is up to the caller, as in `OnClick`.
void RoomItem::UpgradeItem() {
    const RoomItemState* next = data->NextState();
    if (!next) return;
    PlayerData& player = PlayerData::Instance();
    const int level = Level() + 1;
    player.roomPointsCount.SetValue(player.roomPointsCount + next->points);
    VibrationInitiator::Instance().QuickVibrate();
    // A change of money makes the room refresh its buttons while this item still has its old
    // level; `Room::UpgradeItem` refreshes them again once the new level is saved.
    Pay(*next);
    TrackPurchase(data->itemType, level, next->currencyType);
    *IdleSave::FindRecord(data->itemType) = {data->itemType, level, next->rewardWall + 1};
    player.roomItemsStates.Save();

    SetState();
    OwningRoom()->UpgradeItem(*this);
    CloseButton();
    UpdateRoomLevel();
}

// An advert state matches neither branch and costs nothing. Tracking comes before the change, so
// it is given the balance from before the purchase.
void RoomItem::Pay(const RoomItemState& state) {
    const PlayerData& player = PlayerData::Instance();
    if (state.currencyType == CurrencyType::Hard) {
        MoxKit::trackHardOutcome(state.price, player.crystals, "hard_money_place_idle_game_item_upgrade");
        SetNewCrystalsValue(player.crystals - state.price);
    } else if (state.currencyType == CurrencyType::Soft) {
        MoxKit::trackSoftOutcome(state.price, player.money, "soft_money_place_idle_game_item_upgrade");
        SetNewMoneyValue(player.money - state.price);
    }
}

void RoomItem::SetNewMoneyValue(int count) {
    PlayerData::Instance().money.SetValue(count);
    WalletLink::Widget().UpdateCounter(false);
    WalletLink::Widget().MoneyPunch();
}

void RoomItem::SetNewCrystalsValue(int count) {
    PlayerData::Instance().crystals.SetValue(count);
    WalletLink::Widget().UpdateCrystalsCounter(false);
    WalletLink::Widget().CrystalPunch();
}

void RoomItem::UpdateRoomLevel() const {
    constexpr int LevelPoints = Idle::IdleModel::PointsPerRoomLevel;
    WidgetIdleMoney& widget = *UIScreens::Instance().GetElement<WidgetIdleMoney>();
    // The points left over from full levels fill the bar: if a level took 100, then 250 points
    // would fill it to 0.5 and 300 would leave it empty.
    widget.SetFillAmount(float(PlayerData::Instance().roomPointsCount % LevelPoints) / LevelPoints);
    widget.UpdateLevelDisplay();
}

void RoomItem::RewardWallUpdate() {
    RoomItemState* next = data->NextState();
    if (!next) return;
    // A purchase saves the wall with 1 added, and one is taken here before the test. A wall of 2
    // is saved as 3, goes to 2 and 1, and lets the currency change on the third call.
    const int wall = --IdleSave::FindRecord(data->itemType)->rewardWall;
    // The currency changes on the state in memory, while the count is saved; at 0 or below, later
    // calls make the same change again on freshly loaded data.
    if (next->currencyType == CurrencyType::Reward && wall <= 0) next->currencyType = next->afterWallCurrencyType;
    PlayerData::Instance().roomItemsStates.Save();
}

// Changes the state itself and not just the button, so `OnClick` and `Pay` go by the new price.
void RoomItem::MakeAsSoft(int newPrice) {
    if (RoomItemState* next = data->NextState()) {
        next->currencyType = next->afterWallCurrencyType;
        next->price = newPrice;
    }
    UpdateButton();
}

// With a price of 500 and 300 in hand, the price becomes 300; with 800 in hand it stays at 500.
void RoomItem::ActivateTutorialTouch() {
    if (!IsSetTutorialFinger()) return;
    upgradeButton->InTutorialFocus = true;
    // Only this purchase ends the tutorial, so it costs no more than the player has.
    if (const RoomItemState* next = data->NextState())
        MakeAsSoft(std::min<int>(next->price, PlayerData::Instance().money));
}

void RoomItem::ActivateExtraTutorialTouch() {
    if (IsSetExtraTutorialFinger()) upgradeButton->InTutorialFocus = true;
}
