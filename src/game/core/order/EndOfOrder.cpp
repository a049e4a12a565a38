/*
 * Plays what follows the last phase of an order as a chain of coroutines that EndOfOrder awaits
 * one at a time. A step that is not due returns early, and the chain moves on without its screen.
 * The steps share state through singletons and statics: the dish in GameStash, the gift in
 * OrderMediator, the level in Runtime. The level is completed only after the last step, because
 * the tips and the present still concern the level just played.
 */
#include "game/core/order/EndOfOrder.h"

#include "engine/platform/Device.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/order/OrderTable.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"
#include "game/idle/income/IdleModel.h"
#include "game/idle/tips/TeaBank.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/unlocks/WidgetMechanicProgress.h"
#include "game/progression/wallet/WidgetWallet.h"
#include "sdk/MoxKit.h"

// Each step begins its wait before it opens its screen, so that even a release that comes at once is heard.

namespace {

constexpr float FlightSeconds = 1;
constexpr float ResultDelay = 0.7f;
constexpr int KeysForLootBox = 3;

void GoToScreen(TypeScreen screen) {
    UIScreens::Instance().GoToScreen(screen, false);
}

Task FlyToTable(Ref<OrderTable> table) {
    Eye::Instance().UpdateCamera();
    table->teaBank->TrackRewardedOffer();
    table->teaBank->AnimateBankAppear();
    table->teaBank->TrackRewardedOffer();
    Eye::Instance().DoCamera(table->GetEyeAnchor(), FlightSeconds, false);
    // Shorter than the one-second flight, so the result screen opens while the camera still has
    // 0.3 seconds to go.
    co_await Wait(ResultDelay);
}

Task ServeCustomer(Ref<PersonsQueue> queue) {
    VibrationInitiator::Instance().StopVibration();
    Suspension payout = UIScreens::Instance().WaitSquension(TypeScreen::ORDER_RESULT);
    GoToScreen(TypeScreen::ORDER_RESULT);
    if (Person* customer = queue->FirstPersonInQueue()) {
        // Copied before the meal, so that the name can be used afterwards without touching the
        // customer again.
        const std::string name = customer->Self().name;
        co_await customer->EatDish(GameStash::FinishDish);
        Idle::IdleModel::Instance().AddCustomer(name);
    }
    queue->FreePersonFromOrder();
    // Awaited last: the result screen may be released while the customer still eats, and the
    // sequence goes on only when both are done.
    co_await payout;
}

/// An item that is owned already shows no screen.
Task GivePresent(Inventory::Item* present) {
    if (!present || Chest::Instance().IsAlreadyHavePresent(present)) co_return;
    Suspension done = UIScreens::Instance().WaitSquension(TypeScreen::PRESENT_HUD);
    Chest::Instance().GivePresent(present, nullptr, false, false, false, false);
    co_await done;
}

Task GiveGift() {
    if (OrderMediator::typeOrderScreen != OrderMediator::TypeOrderScreen::VarnelGift || !OrderMediator::gift) co_return;
    co_await GivePresent(OrderMediator::gift);
    // The field is static and outlives this order, so a gift left in it could be given again after
    // the next one.
    OrderMediator::gift = nullptr;
    GoToScreen(TypeScreen::NONE);
}

Task OfferLootBox() {
    KeyCollector& keys = KeyCollector::Instance();
    if (!keys.IsSystemEnabled()) co_return;
    // Saved even when no box is due: with two keys the count is kept and the step ends, with three
    // the screen opens.
    keys.SaveKeysCount();
    if (keys.CurrentKeysCount() < KeysForLootBox) co_return;
    Suspension done = UIScreens::Instance().WaitSquension(TypeScreen::LOOTBOX_SCREEN);
    GoToScreen(TypeScreen::LOOTBOX_SCREEN);
    co_await done;
}

Task OfferTips() {
    const Runtime& runtime = Runtime::Instance();
    // Compares the level objects by address, so this holds only for the last entry of the day's
    // list.
    const bool dayEnds = runtime.CurrentLevelData() == runtime.CurrentLocationData()->levelContainers.back();
    if (!dayEnds || !TeaBank::isBankNeeded) co_return;
    PlayerData::Instance().canCollectTeabank.SetValue(true);
    Suspension done = UIScreens::Instance().WaitSquension(TypeScreen::TEABANK_SCREEN);
    GoToScreen(TypeScreen::TEABANK_SCREEN);
    UIScreens::Instance().GetElement<WidgetWallet>()->Show(true);
    co_await done;
}

Task GiveLevelPresent() {
    Inventory::Item* decorating = Database::Instance().GetItemByName("M_2Decorating");
    // The counter has not advanced yet, so 1 still stands for the first level while its order is
    // ending. This present opens no screen to wait for.
    if (decorating && PlayerData::Instance().level == 1) Chest::Instance().JustAddPresentToPlayerData(decorating);
    const LevelData& level = *Runtime::Instance().CurrentLevelData();
    if (level.Chest() == LevelData::ChestBox::Chest) co_await GivePresent(level.present);
}

Task ShowProgress() {
    // A level played out of sequence brings the player no nearer to anything.
    if (Runtime::Instance().DetachedLevelData) co_return;
    int start = 0, target = 0;
    if (!UIScreens::Instance().GetElement<WidgetMechanicProgress>()->FindPersents(start, target)) co_return;

    Suspension done = UIScreens::Instance().WaitSquension(TypeScreen::GAME_PROGRESS);
    const std::string place = "ad_interstitial_level_completed";
    if (Device::IsNetworkReachable() && MoxKit::isInterstitialAvailable(place)) {
        Log::Info("INTERST AVAILABLE!");
        // The progress screen opens from the callback, so the await below spans the advertisement
        // as well. The callback checks its Ref, since the screens may be gone by then.
        MoxKit::showInterstitial(place, [screens = Ref(UIScreens::Instance())] {
            if (screens) screens->GoToScreen(TypeScreen::GAME_PROGRESS, false);
        });
    } else {
        GoToScreen(TypeScreen::GAME_PROGRESS);
    }
    co_await done;
}

}  // namespace

Task EndOfOrder(Ref<OrderTable> table, Ref<PersonsQueue> queue) {
    co_await FlyToTable(table);
    co_await ServeCustomer(queue);
    co_await GiveGift();
    co_await OfferLootBox();
    co_await OfferTips();
    co_await GiveLevelPresent();
    co_await ShowProgress();
    // Completing comes before loading, because it advances the counter that decides which regular
    // level is next.
    Runtime::Instance().CompleteLevel();
    Runtime::Instance().LoadLevel();
    GoToScreen(TypeScreen::START_GAME);
    co_await NextFrame();
}
