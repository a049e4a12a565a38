// The payout of `OrderResultScreen`: the coins, the tips jar's share and the booking.

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderTable.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/rating/MoneyParticlePart.h"
#include "game/idle/tips/TeaBank.h"
#include "game/progression/wallet/WidgetWallet.h"
#include "game/screens/ads/MoxKitApp.h"
#include "game/screens/result/OrderResultScreen.h"
#include "sdk/MoxKit.h"

namespace {

/// Seconds between two coins, and by how much less each waits than the one before.
constexpr float CoinInterval = 0.025f, CoinHurry = 0.01f;
/// From the last coin to the booking.
constexpr float SettleSeconds = 1;
// Applies to coins and money alike, with fractions cut off: 10 coins send 3 to the jar, and a
// payout of 75 adds 22.
constexpr double TipsShare = 0.3;

struct PayoutTiming {
    float countDelay, countSeconds;  ///< Of the wallet's figure.
    float tipsDelay;                 ///< In real seconds.
};
constexpr PayoutTiming PlainTiming{0.5f, 0.65f, 1.3f}, AdvertTiming{0.35f, 0.8f, 1.5f};

WidgetWallet& Wallet() {
    return *UIScreens::Instance().GetElement<WidgetWallet>();
}

}  // namespace

// Starts the payout once per showing: it refuses while one is running and after the money is
// booked. `_particlesSpaned` has to be set before the helpers start, because it selects both the
// amount from `Payout` and their timing.
void OrderResultScreen::StartSpawnMoneyProcess(bool afterAdvert) {
    if (_isSpawnMoneyProcess || bookedMoney) return;
    _isSpawnMoneyProcess = true;
    _particlesSpaned = afterAdvert;
    VibrationInitiator::Instance().QuickVibrate();
    const Ref<Node> spawnPoint = afterAdvert ? _moneyBoostImageTransform : _moneyImageTransform;
    const int count = afterAdvert ? _moneyPartsBoostCount : _moneyPartsCount;
    StartTask(PayWallet(spawnPoint, count));
    ShareWithTeaBank(spawnPoint, count);
}

// Launches the coins, counts the wallet's figure up, waits and books, in that order. The first
// step ends when the last coin is launched, not when it lands, so the count's delay covers part of
// the flight.
Task OrderResultScreen::PayWallet(Ref<Node> spawnPoint, int count) {
    co_await SpawnMoneyProcess(spawnPoint, Wallet().MoneyImageTransform()->Self(), count);
    const PayoutTiming& timing = _particlesSpaned ? AdvertTiming : PlainTiming;
    UpdateMoneyWidgetField(timing.countSeconds, timing.countDelay);
    co_await Wait(SettleSeconds);
    CompleteOrder();
}

void OrderResultScreen::ShareWithTeaBank(Ref<Node> spawnPoint, int count) {
    const Ref<TeaBank> jar = GameCycle::Instance().ActiveOrderTable->teaBank;
    if (!TeaBank::isBankNeeded || jar->IsFull()) return;
    // Must come before the coins are spawned, since each reads the target's position as it starts.
    teaBankTransform->SetPosition(jar->CallculatePosition());
    const int coins = int(count * TipsShare);
    Log::Info("Money to Bank - {}", coins);
    StartTask(SpawnMoneyProcess(spawnPoint, teaBankTransform, coins));

    // Not a task, and fixed now, because the screen may be hidden and cleared by then.
    const float delay = (_particlesSpaned ? AdvertTiming : PlainTiming).tipsDelay;
    // The tips come on top of the payout, which `BookMoney` books whole. Emoji money caught after
    // this point no longer raises them.
    Tween::Call(jar, delay, [jar, tips = int(Payout() * TipsShare)] { jar->AddMoney(tips); }).RealTime();
}

Task OrderResultScreen::SpawnMoneyProcess(Ref<Node> spawnPoint, Ref<Node> target, int count) {
    for (int i = 0; i < count; ++i) {
        MoneyParticlePart& coin = Instantiate(_moneyParticlesTemplate, spawnPoint->Position(), Quat(), this);
        const float life = coin.Self().GetInChildren<ParticleSystem>()->duration;
        const bool isLast = i == count - 1;
        const Action onArrival = isLast ? Action() : [] { Wallet().MoneyPunch(); };
        // Each coin waits 0.01 s less than the one before but starts 0.025 s later, so they land
        // 0.015 s apart. With the default delay of 1 s, the wait would turn negative beyond index
        // 100.
        coin.MoveToPosition(target->Position(), life - _delayParticleMove, _delayParticleMove - CoinHurry * float(i),
                            onArrival);
        if (!isLast) co_await Wait(CoinInterval);
    }
}

// Changes only the displayed figure; the save waits for `BookMoney`. The payout is read anew at
// each step, so emoji money caught meanwhile is counted in. With 200 saved and a payout of 75,
// half way shows 237. Both timings end the count after 1.15 s, but booking comes after 1 s, so the
// last steps show the saved sum.
void OrderResultScreen::UpdateMoneyWidgetField(float durationUpdate, float delay) {
    const int before = PlayerData::Instance().money;
    Tween::Progress(this, durationUpdate, [this, before](float progress) {
        const int shown =
            _isSpawnMoneyProcess ? before + int(progress * float(Payout())) : PlayerData::Instance().money;
        Wallet().MoneyConutText()->SetText(std::to_string(shown));
    }).Delay(delay);
}

void OrderResultScreen::BookMoney() {
    // Only the difference is booked, so this can run again after the payout. If 75 is booked and
    // an emoji adds 5, the second call books 5.
    const int amount = Payout() - bookedMoney.value_or(0);
    bookedMoney = Payout();
    auto& money = PlayerData::Instance().money;
    const int before = money;
    money.SetValue(before + amount);
    MoxKit::trackSoftIncome(amount, before,
                            _particlesSpaned ? MoxKitApp::SOFT_MONEY_PLACE_LEVEL_AD_REWARD_COMPLETE
                                             : MoxKitApp::SOFT_MONEY_PLACE_LEVEL_COMPLETE);
}

void OrderResultScreen::CompleteOrder() {
    // Ends the plate boost for this order. `Payout` reads amounts in which the boost is already
    // included, so clearing the flag before booking changes nothing.
    _isSpawnMoneyProcess = _isBoostedByPlatePhase = false;
    _boostByPlatePanel->SetActive(false);
    BookMoney();
    // The meal may go on for a while, and spent buttons would look as if they still worked.
    adsMediator->Disable();
    UIScreens::Instance().NextSquension(TypeScreen::ORDER_RESULT);
}
