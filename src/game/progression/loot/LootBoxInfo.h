#pragma once

#include "engine/Core.h"
#include "game/progression/loot/LootPrize.h"

struct IconFlight;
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

    Task ActivatingInfo(Ref<Node> info, float delay);
    Task MovingInfo(Ref<Node> info, float delay);
    /// These two fly icons to the wallet, once for each display. `onComplete` may be empty.
    void StartSpawnMoneyProcess(Ref<Node> spawnPoint, Ref<Node> target, int count, Action onComplete, float delay);
    void StartSpawnCrystalProcess(Ref<Node> spawnPoint, Ref<Node> target, int count, Action onComplete, float delay);
    IconFlight FlightOf(const Prefab<MoneyParticlePart>& icon, const Node& spawnPoint, const Node& target,
                        int count) const;
    Task SpawnMoneyProcess(IconFlight flight, PrizeType type, Action onComplete, float delay);
    static void UpdateMoneyWidgetField(int boostMoney, float durationUpdate, float delay);
    static void UpdateCrystalWidgetField(int boostcrystal, float durationUpdate, float delay);

    int moneyBoost = 0;
    /// From an icon's appearing to its arrival.
    float _particleDurationMove = 1;
    Ref<RectTransform> _moneyTargetTransform, _cyrstalTargetTransform;
    bool _isSpawnMoneyProcess = false;
};
