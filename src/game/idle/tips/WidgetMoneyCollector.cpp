/*
 * Saves a gain and then plays it: icons fly to the wallet while its label counts up. Both public
 * methods build a flight, credit the amount and leave the rest to `Deliver`, which hides the
 * widget when all is over. The number of icons is only for show and has no effect on the sum.
 */
#include "game/idle/tips/WidgetMoneyCollector.h"

#include "game/core/save/PlayerData.h"
#include "game/idle/common/WalletLink.h"
#include "game/progression/wallet/WidgetWallet.h"

namespace {

constexpr float LingerSeconds = 1, CountSeconds = 0.8f;

/// The label's delay runs from the last icon's start.
float LabelDelay(int icons, float delay) {
    // Ten icons have nine gaps between their starts, so the label waits nine intervals plus
    // `delay`. The lower bound keeps zero icons from giving a negative wait.
    return float(std::max(icons - 1, 0)) * IconFlight::Interval + delay;
}

}  // namespace

void WidgetMoneyCollector::CollectMoney(Vec3 moneySpawnPos, Vec3 moneyTargetPos, int moneyCount, int walletCount,
                                        float walletUpdateDelay) {
    Show(true);
    IconFlight flight{_moneyParticlesPrefab, Self().Child(0), moneySpawnPos,
                      moneyTargetPos,        walletCount,     LingerSeconds};
    flight.onArrival = [] { WalletLink::Widget().MoneyPunch(); };
    const float delay = LabelDelay(walletCount, walletUpdateDelay);
    // The gain is saved while the arguments are evaluated, before the task starts, so stopping the
    // animation cannot lose it.
    StartTask(Deliver(flight, UpdateMoneyWidgetField(moneyCount, CountSeconds, delay)));
}

void WidgetMoneyCollector::CollectCrystals(Vec3 moneySpawnPos, Vec3 moneyTargetPos, int moneyCount, int walletCount,
                                           float walletUpdateDelay) {
    Show(true);
    IconFlight flight{_crystalsParticlesPrefab, Self().Child(0), moneySpawnPos,
                      moneyTargetPos,           walletCount,     LingerSeconds};
    flight.onArrival = [] { WalletLink::Widget().CrystalPunch(); };
    const float delay = LabelDelay(walletCount, walletUpdateDelay);
    StartTask(Deliver(flight, UpdateCrystalsWidgetField(moneyCount, CountSeconds, delay)));
}

Tween WidgetMoneyCollector::UpdateMoneyWidgetField(int moneyCount, float duration, float delay) {
    WalletLink::AddMoney(moneyCount);
    return WalletLink::CountMoneyUp(moneyCount, duration, delay);
}

Tween WidgetMoneyCollector::UpdateCrystalsWidgetField(int moneyCount, float duration, float delay) {
    auto& crystals = PlayerData::Instance().crystals;
    crystals.SetValue(crystals + moneyCount);
    return WalletLink::CountCrystalsUp(moneyCount, duration, delay);
}

Task WidgetMoneyCollector::Deliver(IconFlight flight, Tween countUp) {
    co_await Fly(flight, [] {});
    co_await countUp;
    // Money and crystals put their icons under the same child. A delivery that ends early must not
    // hide the widget while another's icons are still there.
    co_await Until([this] { return Self().Child(0).ChildCount() == 0; });
    Hide(true);
}
