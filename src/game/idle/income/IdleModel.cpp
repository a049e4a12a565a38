/*
 * Joins seats and saved customers by seat name and turns the customers' time into money. Each tick
 * takes a customer's reward, multiplies it by hall and seat, and pools it in `totalReward`. Before
 * the launch `GatherEarnings` moves that pool into a saved amount, which waits for the collect
 * button or the offline window; after it, updates pay the pool straight into the wallet. `Bind`
 * has to make the seat records before a customer can be given a seat.
 */
#include "game/idle/income/IdleModel.h"

#include "game/core/data/RemoteTable.h"
#include "game/core/inventory/Character.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/WalletLink.h"
#include "game/idle/income/CollectButton.h"
#include "game/idle/income/Customer.h"
#include "game/idle/income/CustomerSlot.h"
#include "game/idle/income/WidgetIdleMoney.h"
#include "game/idle/income/WidgetOfflineIncome.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/progression/wallet/WidgetWallet.h"

namespace Idle {
namespace {

/// Up to this much is not worth a button or a window.
constexpr int TrifleMoney = 50;
constexpr float SaveSeconds = 5;
/// The income shown is that of a minute at the usual period.
constexpr float PeriodsShown = 3;
/// Seconds between pop-ups at multiplier 1, and at `BriskMultiplier` and above.
constexpr float SlowPopUps = 5, BriskPopUps = 0.5f, BriskMultiplier = 6;

bool IsIdleRewardOn() {
    return MoxKit::gameConfig().is_offline_reward_enable == 1;
}

float HallMultiplier() {
    return RoomShower::Instance().GetMultiplier({RoomItemType::BarTable, RoomItemType::Tree, RoomItemType::WallFloor});
}

ScreenRoom& RoomScreen() {
    return *UIScreens::Instance().GetElement<ScreenRoom>();
}

std::vector<CustomerSlot*> SeatsUnder(const Node& node) {
    std::vector<CustomerSlot*> seats = node.GetAllInChildren<CustomerSlot>();
    // The order by name decides which free seat is filled first. It compares text, so "Seat10"
    // comes before "Seat2".
    std::ranges::stable_sort(seats, {}, [](const CustomerSlot* seat) { return seat->Self().name; });
    return seats;
}

void Earn(int money, const std::string& place) {
    // The balance is reported as it was before the payment, so this has to come before the money
    // is added.
    MoxKit::trackSoftIncome(money, PlayerData::Instance().money, place);
    WalletLink::AddMoney(money);
}

}  // namespace

void IdleModel::Setup() {
    SetJSON(ReadRemoteTable<JSONRoomIdle>(&MoxKitGameConfig::json_room_idle, "json_room_idle"));
    cutomersData = {"CUSTOMERS_DATA", std::vector<CutomerModel>()};
    collectRewardMoney = {"IDLE_REWARD_MONEY", 0.f};
    offlineRewardMoney = {"OFFLINE_REWARD_MONEY", 0};
}

void IdleModel::SetJSON(const std::optional<JSONRoomIdle>& jsonRoomIdle) {
    // Without a table the present values stay, at first the defaults of the header.
    if (!jsonRoomIdle) return Log::Info("Null JSON Room Idle");
    delayReward = jsonRoomIdle->delayReward;
    baseReward = jsonRoomIdle->baseReward;
    offlineMultiplier = jsonRoomIdle->offlineMultiplier;
    capReward = jsonRoomIdle->capReward;
    Log::Info("JSON Room Idle load done!");
}

void IdleModel::OnStart() {
    for (const Location& location : Runtime::Instance().locations) {
        for (const LevelData* level : location.levelContainers) {
            if (level->character && std::ranges::count(customerPrefabs, level->character) == 0)
                customerPrefabs.push_back(level->character);
        }
    }
    RoomShower::OnUpgradeItem.Subscribe(this, [this](const IdleRoom::RoomItemData&) { ModifyUpdate(); });

    const bool knowsTheRoom = IdleSave::IsRoomTutorialDone() && IdleSave::Tutorials().isShowedIdleStartScreenFocus;
    // The flag is exchanged last, so the one offer of the session is not used up while rewards are
    // off or the tutorials are unfinished.
    if (IsIdleRewardOn() && knowsTheRoom && std::exchange(isFirstOnSesion, false)) StartTask(CollectOfflineReward());
}

void IdleModel::OnUpdate() {
    if (isLaunch) Tick();
}

void IdleModel::Bind(const Node& gameObject) {
    // The new records start out free; `MarkTakenSlots` later enters the saved customers again.
    slots.clear();
    for (CustomerSlot* seat : SeatsUnder(gameObject))
        slots.push_back({seat->Self().name, "", seat->Table().data->itemType});
}

// The pointer leads into `slots` and holds only until the next `Bind`.
SlotModel* IdleModel::FindSlot(const std::string& name) {
    const auto slot = std::ranges::find(slots, name, &SlotModel::name);
    return slot == slots.end() ? nullptr : &*slot;
}

CustomerSlot* IdleModel::FindSlotView(const std::string& name) const {
    for (const Ref<CustomerSlot>& seat : customerSlotsView) {
        if (seat->Self().name == name) return seat.Get();
    }
    return nullptr;
}

void IdleModel::MarkTakenSlots() {
    for (const CutomerModel& customer : Cutomers()) {
        if (SlotModel* slot = FindSlot(customer.slot)) slot->customer = customer.name;
    }
}

void IdleModel::AddCustomer(const std::string& customer) {
    // A lambda, because the search has to run again after someone may have left.
    const auto freeSlot = [this] { return std::ranges::find(slots, "", &SlotModel::customer); };
    MarkTakenSlots();
    if (freeSlot() == slots.end()) ReleaseCustomer();
    // If there is still no free seat, as when the room has no seat records, the newcomer is not
    // added.
    if (const auto slot = freeSlot(); slot != slots.end()) {
        slot->customer = customer;
        CutomerModel& newcomer = Cutomers().emplace_back();
        newcomer.slot = slot->name;
        newcomer.name = customer;
        newcomer.slotView = FindSlotView(slot->name);
        // This first tick only stamps the time, so earning starts at the moment of seating.
        newcomer.Tick(*this);
        if (isLaunch) newcomer.LaunchView(*this);
    }
    if (isLaunch) ModifyUpdate();
    cutomersData.Save();
}

void IdleModel::ReleaseCustomer() {
    // Newcomers are added at the back, so the first match has sat longest. Customers without a
    // seat are passed over, as their leaving would free nothing.
    const auto leaver = std::ranges::find_if(Cutomers(), [](const CutomerModel& each) { return !each.slot.empty(); });
    if (leaver == Cutomers().end()) return;
    // The seat is freed and the figure destroyed while the record still exists; after the erase
    // `leaver` is no longer valid.
    if (SlotModel* slot = FindSlot(leaver->slot)) slot->customer.clear();
    leaver->StopView();
    Cutomers().erase(leaver);
    cutomersData.Save();
}

void IdleModel::Launch() {
    const std::vector<CustomerSlot*> seats = SeatsUnder(Self());
    customerSlotsView.assign(seats.begin(), seats.end());
    MarkTakenSlots();
    // The seats must be attached before the earnings are gathered: once `customerSlotsView` is
    // filled, a customer without a view earns nothing for the pool.
    for (CutomerModel& customer : Cutomers()) customer.slotView = FindSlotView(customer.slot);
    ModifyUpdate();
    // This has to run while `isLaunch` is still false, or `Tick` would pay the pool into the
    // wallet instead of leaving it for the button. The cap applies to old and new money together.
    collectRewardMoney.SetValue(Capped(collectRewardMoney + GatherEarnings()));
    OfferCollectedMoney();
    for (CutomerModel& customer : Cutomers()) customer.LaunchView(*this);
    isLaunch = true;
}

void IdleModel::OfferCollectedMoney() {
    ScreenRoom& screen = RoomScreen();
    // Exactly 50 is not yet offered; the amount stays saved.
    const bool isWorthIt = collectRewardMoney > TrifleMoney;
    screen.isActiveReward = !isWorthIt || !IsIdleRewardOn();
    if (!isWorthIt) {
        screen.ActivateRewardButton();
    } else if (IsIdleRewardOn()) {
        screen.collectButton->SetMoneyCount(collectRewardMoney);
        screen.collectButton->OnClickAction = [this] { OnCollectReward(); };
        screen.collectButton->Show();
        screen.RewardCollectButton().Hide();
    }
}

void IdleModel::Stop() {
    // This also drops each customer's seat view. With the list of views emptied too, multipliers
    // then come from the seat records.
    for (CutomerModel& customer : Cutomers()) customer.StopView();
    customerSlotsView.clear();
    cutomersData.Save();
    isLaunch = false;
}

void IdleModel::ModifyUpdate() {
    modify = HallMultiplier();
    float income = 0;
    for (const Ref<CustomerSlot>& seat : customerSlotsView) {
        const SlotModel* slot = FindSlot(seat->Self().name);
        if (slot && !slot->customer.empty()) income += baseReward * seat->Multiplier();
    }
    // Two taken seats with multipliers 1 and 2, a base of 2 and a hall of 1.5 show (2 + 4) * 1.5 *
    // 3 = 27. The figure does not follow `delayReward`.
    UIScreens::Instance().GetElement<WidgetIdleMoney>()->SetMoneyPerSecondCount(
        Math::RoundToInt(income * modify * PeriodsShown));
}

std::optional<float> IdleModel::SeatMultiplier(const CutomerModel& customer) {
    if (customer.slotView) return customer.slotView->Multiplier();
    // The record stands in only while no seat views exist at all. In a built room a missing view
    // means that the seat does not exist.
    const SlotModel* slot = customerSlotsView.empty() ? FindSlot(customer.slot) : nullptr;
    if (!slot) return std::nullopt;
    return RoomShower::Instance().GetMultiplier({slot->table});
}

float IdleModel::Capped(float money) const {
    if (capReward.empty()) return Math::Max(money, 0);
    // 250 points give 250 / 120 = level 2 and so the third entry. With only two entries the last
    // one applies.
    const int roomLevel =
        std::clamp(PlayerData::Instance().roomPointsCount / PointsPerRoomLevel, 0, int(capReward.size()) - 1);
    return Math::Clamp(money, 0, float(capReward[size_t(roomLevel)]));
}

void IdleModel::Tick() {
    const float hall = HallMultiplier();
    for (CutomerModel& customer : Cutomers()) {
        customer.Tick(*this);
        const std::optional<float> seat = SeatMultiplier(customer);
        if (!seat) continue;
        // A reward of 5 in a hall of 1.5 at a seat of 2 adds 15. Collecting empties the customer's
        // reward, so the next tick cannot count it again.
        totalReward += hall * *seat * Math::Max(customer.CollectReward(), 0);
        if (isLaunch) ShowEarning(customer, hall * *seat);
    }
    // Before the launch the pool is left untouched for `GatherEarnings` to take.
    if (!isLaunch) return cutomersData.Save();

    const float now = float(Time::Now());
    if (now - lastTimeSave > SaveSeconds) {
        lastTimeSave = now;
        cutomersData.Save();
    }
    if (totalReward > 0) PayOut();
}

float IdleModel::GatherEarnings() {
    totalReward = 0;
    Tick();
    // Emptying the pool keeps the first update after the launch from paying the same money again.
    return std::exchange(totalReward, 0);
}

void IdleModel::ShowEarning(CutomerModel& customer, float multiplier) {
    const float now = float(Time::Now());
    // A multiplier of 3.5 lies halfway between 1 and 6, which gives 2.75 seconds between pop-ups.
    const float interval = Math::Lerp(SlowPopUps, BriskPopUps, Math::InverseLerp(1, BriskMultiplier, multiplier));
    if (now - customer.timeViewMoneyReward <= interval) return;
    if (IsIdleRewardOn() && customer.customerView) RoomScreen().ShowMoney(customer.customerView->Self());
    customer.timeViewMoneyReward = now;
}

void IdleModel::PayOut() {
    // The pool is emptied as it is read, and only whole money is paid: 7.8 pays 7.
    Earn(Math::FloorToInt(Capped(std::exchange(totalReward, 0))), "soft_money_place_idle_game_customer");
    WalletLink::Widget().MoneyPunch();
    WalletLink::Widget().UpdateCounter(true);
}

void IdleModel::OnCollectReward() {
    ScreenRoom& screen = RoomScreen();
    // Further clicks while the coins fly must not start a second collection.
    if (!screen.collectButton->IsInteractible()) return;
    const int money = int(Capped(collectRewardMoney));
    Earn(money, "soft_money_place_idle_game_collect");
    // The wallet is paid and the waiting amount cleared before the coins fly; the callback below
    // only changes the buttons.
    collectRewardMoney.SetValue(0);
    screen.collectButton->SetIsInteractible(false);
    screen.SpawnMoney(money, [&screen] {
        screen.isActiveReward = true;
        screen.collectButton->Hide();
        screen.ActivateRewardButton();
        if (const Ref<Room> room = RoomShower::Instance().room) room->UpdateAllButtons();
    });
}

Task IdleModel::CollectOfflineReward() {
    co_await NextFrame();
    // The room's table is applied before the gathering, because without seat views every
    // multiplier comes from `RoomShower`.
    RoomShower::Instance().ApplyRoomTable();
    // Years away with no cap must still fit an int.
    constexpr float MostMoney = 1e8f;
    // An offer not yet collected is added in: 30 left over and 45.9 newly earned make 75. If the
    // cap allows it, the window then shows 0.2 * 75 = 15.
    const float waiting = float(offlineRewardMoney) + std::trunc(GatherEarnings());
    offlineRewardMoney.SetValue(int(Math::Min(Capped(waiting), MostMoney)));
    if (offlineRewardMoney <= TrifleMoney) co_return;

    WidgetOfflineIncome& window = *UIScreens::Instance().GetElement<WidgetOfflineIncome>();
    window.UpdateMoneyCount(Math::RoundToInt(offlineMultiplier * float(offlineRewardMoney)));
    // Until the window pays, the full amount stays in place and would join the next offer.
    window.OnRewardCollect = [this] { offlineRewardMoney.SetValue(0); };
    window.Show(false);
    collectRewardMoney.SetValue(0);
}

}  // namespace Idle
