#pragma once

#include "engine/Core.h"
#include "game/progression/loot/LootPrize.h"

class MoneyParticlePart;
class RectTransform;
class UiImage;
class UiText;

/// Credits a box's prize at once, and shows it when the chest has opened.
class LootBoxInfo : public Component {
public:
    void ActivatePrizeInfo(const LootPrize& lootPrize);

    /// The panels of the three types of prize.
    Ref<Node> _moneyLootInfoObject, _bestPrizeInfoObject, _crystalInfoObject;
    /// A panel rises from the one to the other, by the share `_speedMove` of the way each second.
    Ref<Node> _startInfoPoint, _endInfoPoint;
    float _speedMove = 1;
    Ref<UiText> _moneyRewardText, _crystalRewardText;
    Ref<UiImage> _bestPrizeImage;
    Prefab<MoneyParticlePart> _crystalParticlesPrefab, _moneyParticlesPrefab;
    /// Where the flying icons start.
    Ref<RectTransform> _moneyImageTransform;
    float _delayParticleMove = 1;
    int _moneyPartsCount = 10;

private:
    void OnCreate() override;
    void ActivateMoneyInfo(int moneyReward);
    void ActivateBestPrizeInfo(const SpritePtr& bestPrizeSprite);
    void ActivateCrystalInfo(int crystalReward);

    Task ActivatingInfo(Ref<Node> info);
    Task MovingInfo(Ref<Node> info, float delay);
    /// Flies money or crystals to the wallet, once for each display.
    Task SpawnMoneyProcess(PrizeType type);
    void UpdateMoneyWidgetField(int boostMoney);
    void UpdateCrystalWidgetField(int boostcrystal);

    int moneyBoost = 0;
    Ref<RectTransform> _moneyTargetTransform, _cyrstalTargetTransform;
    bool _isSpawnMoneyProcess = false;
};
