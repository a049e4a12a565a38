/*
 * Gives the prize of an opened box and then shows it. ActivatePrizeInfo changes the player's data
 * at once and starts ActivatingInfo, which waits for the chest, scales up the right panel and
 * moves it from its start point towards its end point. Money and crystals also send icons to the
 * wallet through SpawnMoneyProcess, after which the wallet's label counts up. The balance already
 * holds the gain by then, so the count changes just what is displayed.
 */
#include "game/progression/loot/LootBoxInfo.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiImage.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IconFlight.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/wallet/WidgetWallet.h"
#include "sdk/MoxKit.h"

namespace {

constexpr int CrystalPrize = 1;
/// By then the chest has opened.
constexpr float PanelDelay = 2;
// Counted from the opening of the panel, so the icons leave about 2.3 s after the tap.
constexpr float FlightDelay = 0.3f;
constexpr float CountDelay = 0.5f, CountSeconds = 0.65f;

WidgetWallet& Wallet() {
    return *UIScreens::Instance().GetElement<WidgetWallet>();
}

/// Counts a label of the wallet up through the last `gain` of a balance that holds it already.
Tween CountUp(UiText& label, int gain, int (*balance)(), float seconds) {
    // With a balance of 120 and a gain of 20, the label starts at 100, shows 112 when 7.3 are
    // still to come, and ends at 120. The balance is read at each step, so a change during the
    // count shows up too.
    const auto show = [&label, balance](float toCome) {
        label.SetText(std::to_string(balance() - Math::CeilToInt(toCome)));
    };
    return Tween::Value(label, float(gain), 0.f, seconds, show);
}

void GiveDeferredItem(const std::string& name) {
    Chest::Instance().JustAddPresentToPlayerData(Database::Instance().GetItemByName(name));
    auto& deferredItems = PlayerData::Instance().deferredItems;
    // The item has been handed over, so the entries under its name leave the deferred list, and
    // Save follows once they are gone.
    std::erase_if(deferredItems.Value(), [&](const auto& deferred) { return deferred.name == name; });
    deferredItems.Save();
}

}  // namespace

void LootBoxInfo::OnCreate() {
    _moneyTargetTransform = Wallet().MoneyImageTransform();
    _cyrstalTargetTransform = Wallet().CrystalsImageTransform();
}

void LootBoxInfo::ActivatePrizeInfo(const LootPrize& lootPrize) {
    PlayerData& data = PlayerData::Instance();
    switch (lootPrize._prizeType) {
        case PrizeType::Money:
            ActivateMoneyInfo(lootPrize._value);
            data.money.SetValue(data.money + lootPrize._value);
            Wallet().UpdateCounter(true);
            break;
        case PrizeType::Item:
            ActivateBestPrizeInfo(lootPrize._srpite);
            GiveDeferredItem(lootPrize._name);
            break;
        case PrizeType::Crystal:
            ActivateCrystalInfo(CrystalPrize);
            // Runs before the balance is raised, so it is passed the crystals held before the
            // prize.
            MoxKit::trackHardIncome(CrystalPrize, data.crystals, "hard_money_place_lootbox");
            data.crystals.SetValue(data.crystals + CrystalPrize);
            break;
    }
}

void LootBoxInfo::ActivateMoneyInfo(int moneyReward) {
    // Kept for SpawnMoneyProcess, which needs the amount for its count long after this call has
    // returned.
    moneyBoost = moneyReward;
    StartTask(ActivatingInfo(_moneyLootInfoObject, PanelDelay));
    _moneyRewardText->SetText(std::to_string(moneyReward));
}

void LootBoxInfo::ActivateBestPrizeInfo(const SpritePtr& bestPrizeSprite) {
    StartTask(ActivatingInfo(_bestPrizeInfoObject, PanelDelay));
    // Without a sprite the image keeps the one it has.
    if (bestPrizeSprite) _bestPrizeImage->sprite = bestPrizeSprite;
}

void LootBoxInfo::ActivateCrystalInfo(int crystalReward) {
    StartTask(ActivatingInfo(_crystalInfoObject, PanelDelay));
    _crystalRewardText->SetText(std::to_string(crystalReward));
}

Task LootBoxInfo::ActivatingInfo(Ref<Node> info, float delay) {
    // Done before the wait, so that a panel left open does not stay in view meanwhile.
    for (const auto& panel : {_moneyLootInfoObject, _bestPrizeInfoObject, _crystalInfoObject}) panel->SetActive(false);
    co_await Wait(delay);
    Node& source = _moneyImageTransform->Self();
    if (info == _moneyLootInfoObject) {
        StartSpawnMoneyProcess(source, _moneyTargetTransform->Self(), _moneyPartsCount, {}, FlightDelay);
    } else if (info == _crystalInfoObject) {
        StartSpawnCrystalProcess(source, _cyrstalTargetTransform->Self(), CrystalPrize, {}, FlightDelay);
    }

    // Has to be read before the scale is set to 0, or the panel would have no size to grow to.
    const Vec3 fullScale = info->LocalScale();
    info->SetPosition(_startInfoPoint->Position()).SetActive(true);
    Tween::Scale(info->SetLocalScale(0), fullScale, 0.2f);
    co_await Wait(0.2f);
    co_await MovingInfo(info, 0.1f);
}

Task LootBoxInfo::MovingInfo(Ref<Node> info, float delay) {
    co_await Wait(delay);
    // Scaling by the frame time makes the speed independent of the frame rate: a _speedMove of 2
    // takes about half a second.
    for (float share = 0; share < 1; share += Time::Delta() * _speedMove) {
        info->SetPosition(Math::Mix(_startInfoPoint->Position(), _endInfoPoint->Position(), share));
        co_await NextFrame();
    }
}

void LootBoxInfo::StartSpawnMoneyProcess(Ref<Node> spawnPoint, Ref<Node> target, int count, Action onComplete,
                                         float delay) {
    StartTask(SpawnMoneyProcess(FlightOf(_moneyParticlesPrefab, *spawnPoint, *target, count), PrizeType::Money,
                                std::move(onComplete), delay));
}

void LootBoxInfo::StartSpawnCrystalProcess(Ref<Node> spawnPoint, Ref<Node> target, int count, Action onComplete,
                                           float delay) {
    StartTask(SpawnMoneyProcess(FlightOf(_crystalParticlesPrefab, *spawnPoint, *target, count), PrizeType::Crystal,
                                std::move(onComplete), delay));
}

IconFlight LootBoxInfo::FlightOf(const Prefab<MoneyParticlePart>& icon, const Node& spawnPoint, const Node& target,
                                 int count) const {
    // Among the boxes, the icons would pass behind those that are drawn later.
    return {icon,  Wallet().Self(),   spawnPoint.Position() - Vec3::Forward * 10, target.Position(),
            count, _delayParticleMove};
}

Task LootBoxInfo::SpawnMoneyProcess(IconFlight flight, PrizeType type, Action onComplete, float delay) {
    // The exchange sets the flag and returns its old value, so a call that finds it set ends here,
    // without a flight and without onComplete.
    if (std::exchange(_isSpawnMoneyProcess, true)) co_return;
    VibrationInitiator::Instance().QuickVibrate();
    co_await Wait(delay);
    for (int i = 0; i < flight.count; ++i) {
        _particleDurationMove = flight.Launch(i).GetInChildren<ParticleSystem>()->duration;
        co_await Wait(IconFlight::Interval);
    }
    co_await Wait(0.35f);
    if (type == PrizeType::Money) {
        UpdateMoneyWidgetField(moneyBoost, CountSeconds, CountDelay);
    } else {
        UpdateCrystalWidgetField(CrystalPrize, CountSeconds, CountDelay);
    }
    co_await Wait(1);
    // Both calls in ActivatingInfo pass an empty action, which must not be called.
    if (onComplete) onComplete();
}

void LootBoxInfo::UpdateMoneyWidgetField(int boostMoney, float durationUpdate, float delay) {
    // Captures nothing, so it can turn into the plain function pointer that CountUp takes.
    const auto money = [] { return PlayerData::Instance().money.Value(); };
    CountUp(*Wallet().MoneyConutText(), boostMoney, money, durationUpdate).Delay(delay);
}

void LootBoxInfo::UpdateCrystalWidgetField(int boostcrystal, float durationUpdate, float delay) {
    CountUp(*Wallet().CrystalsCountText(), boostcrystal, WidgetWallet::ShownCrystals, durationUpdate).Delay(delay);
}
