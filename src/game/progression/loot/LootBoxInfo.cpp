#include "game/progression/loot/LootBoxInfo.h"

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

WidgetWallet& Wallet() {
    return *UIScreens::Instance().GetElement<WidgetWallet>();
}

/// Counts a label of the wallet up through the last `gain` of a balance that holds it already.
void CountUp(UiText& label, int gain, int (*balance)()) {
    const auto show = [&label, balance](float toCome) {
        label.SetText(std::to_string(balance() - Math::CeilToInt(toCome)));
    };
    Tween::Value(label, float(gain), 0.f, 0.65f, show).Delay(0.5f);
}

void GiveDeferredItem(const std::string& name) {
    Chest::Instance().JustAddPresentToPlayerData(Database::Instance().GetItemByName(name));
    auto& deferredItems = PlayerData::Instance().deferredItems;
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
            MoxKit::trackHardIncome(CrystalPrize, data.crystals, "hard_money_place_lootbox");
            data.crystals.SetValue(data.crystals + CrystalPrize);
            break;
    }
}

void LootBoxInfo::ActivateMoneyInfo(int moneyReward) {
    moneyBoost = moneyReward;
    StartTask(ActivatingInfo(_moneyLootInfoObject));
    _moneyRewardText->SetText(std::to_string(moneyReward));
}

void LootBoxInfo::ActivateBestPrizeInfo(const SpritePtr& bestPrizeSprite) {
    StartTask(ActivatingInfo(_bestPrizeInfoObject));
    if (bestPrizeSprite) _bestPrizeImage->sprite = bestPrizeSprite;
}

void LootBoxInfo::ActivateCrystalInfo(int crystalReward) {
    StartTask(ActivatingInfo(_crystalInfoObject));
    _crystalRewardText->SetText(std::to_string(crystalReward));
}

Task LootBoxInfo::ActivatingInfo(Ref<Node> info) {
    for (const auto& panel : {_moneyLootInfoObject, _bestPrizeInfoObject, _crystalInfoObject}) panel->SetActive(false);
    co_await Wait(PanelDelay);
    if (info == _moneyLootInfoObject) StartTask(SpawnMoneyProcess(PrizeType::Money));
    if (info == _crystalInfoObject) StartTask(SpawnMoneyProcess(PrizeType::Crystal));

    const Vec3 fullScale = info->LocalScale();
    info->SetPosition(_startInfoPoint->Position()).SetActive(true);
    Tween::Scale(info->SetLocalScale(0), fullScale, 0.2f);
    co_await Wait(0.2f);
    co_await MovingInfo(info, 0.1f);
}

Task LootBoxInfo::MovingInfo(Ref<Node> info, float delay) {
    co_await Wait(delay);
    for (float share = 0; share < 1; share += Time::Delta() * _speedMove) {
        info->SetPosition(Math::Mix(_startInfoPoint->Position(), _endInfoPoint->Position(), share));
        co_await NextFrame();
    }
}

Task LootBoxInfo::SpawnMoneyProcess(PrizeType type) {
    if (std::exchange(_isSpawnMoneyProcess, true)) co_return;
    VibrationInitiator::Instance().QuickVibrate();
    co_await Wait(0.3f);

    const bool isMoney = type == PrizeType::Money;
    IconFlight flight;
    flight.icon = isMoney ? _moneyParticlesPrefab : _crystalParticlesPrefab;
    // Among the boxes, the icons would pass behind those that are drawn later.
    flight.parent = Wallet().Self();
    flight.from = _moneyImageTransform->Self().Position() - Vec3::Forward * 10;
    flight.to = (isMoney ? _moneyTargetTransform : _cyrstalTargetTransform)->Self().Position();
    flight.count = isMoney ? _moneyPartsCount : CrystalPrize;
    flight.delay = _delayParticleMove;
    for (int i = 0; i < flight.count; ++i) {
        flight.Launch(i);
        co_await Wait(IconFlight::Interval);
    }

    co_await Wait(0.35f);
    if (isMoney) {
        UpdateMoneyWidgetField(moneyBoost);
    } else {
        UpdateCrystalWidgetField(CrystalPrize);
    }
}

void LootBoxInfo::UpdateMoneyWidgetField(int boostMoney) {
    CountUp(*Wallet().MoneyConutText(), boostMoney, [] { return PlayerData::Instance().money.Value(); });
}

void LootBoxInfo::UpdateCrystalWidgetField(int boostcrystal) {
    CountUp(*Wallet().CrystalsCountText(), boostcrystal, WidgetWallet::ShownCrystals);
}
