#include "game/idle/tips/WidgetMoneyCollector.h"

#include "game/core/save/PlayerData.h"
#include "game/idle/common/WalletLink.h"
#include "game/progression/wallet/WidgetWallet.h"

namespace {

constexpr float LingerSeconds = 1, CountSeconds = 0.8f;

/// The label's delay runs from the last icon's start.
float LabelDelay(int icons, float delay) {
    return float(std::max(icons - 1, 0)) * IconFlight::Interval + delay;
}

}  // namespace

void WidgetMoneyCollector::CollectMoney(Vec3 moneySpawnPos, Vec3 moneyTargetPos, int moneyCount, int walletCount, float walletUpdateDelay) {
    Show(true);
    WalletLink::AddMoney(moneyCount);
    StartTask(Deliver({_moneyParticlesPrefab, Self().Child(0), moneySpawnPos, moneyTargetPos, walletCount, LingerSeconds, [] { WalletLink::Widget().MoneyPunch(); }},
                      WalletLink::CountMoneyUp(moneyCount, CountSeconds, LabelDelay(walletCount, walletUpdateDelay))));
}

void WidgetMoneyCollector::CollectCrystals(Vec3 moneySpawnPos, Vec3 moneyTargetPos, int moneyCount, int walletCount, float walletUpdateDelay) {
    Show(true);
    auto& crystals = PlayerData::Instance().crystals;
    crystals.SetValue(crystals + moneyCount);
    StartTask(Deliver({_crystalsParticlesPrefab, Self().Child(0), moneySpawnPos, moneyTargetPos, walletCount, LingerSeconds, [] { WalletLink::Widget().CrystalPunch(); }},
                      WalletLink::CountCrystalsUp(moneyCount, CountSeconds, LabelDelay(walletCount, walletUpdateDelay))));
}

Task WidgetMoneyCollector::Deliver(IconFlight flight, Tween countUp) {
    co_await Fly(flight, [] {});
    co_await countUp;
    co_await Until([this] { return Self().Child(0).ChildCount() == 0; });
    Hide(true);
}
