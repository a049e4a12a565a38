#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/idle/common/IconFlight.h"
#include "game/screens/ads/AdsMediator.h"

class UiImage;
class UiText;

/// Offers what the restaurant earned while the game was closed: as it is, or multiplied for an advert.
class WidgetOfflineIncome : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void UpdateMoneyCount(int defaultMoney);
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);
    /// Collects the plain amount.
    void OnAgreeButtonClick();

    Ref<AdsMediator> adsMediator;
    /// Carries a canvas group, and the rest of the window.
    Ref<UiImage> _backgroundImage;
    Ref<UiImage> _sheetImage;
    Ref<Node> _titlePart;
    Ref<Node> _moneyBagPart;
    Ref<UiText> _defaultMoneyCountText;
    Ref<UiText> _rewardMoneyCountText;
    int _rewardMoneyBoost = 3;
    /// Where the coins of the plain and of the multiplied amount start.
    Ref<Node> _moneyImageTransform;
    Ref<Node> _moneyRewardImageTransform;
    float _delayParticleMove = 1;
    int _defaultMoneyParticlesCount = 10;
    int _rewardMoneyParticlesCount = 20;
    Prefab<MoneyParticlePart> _moneyParticlesPrefab;
    /// Runs in the step in which the money is paid.
    Action OnRewardCollect;

private:
    Task Showing();
    Task Pulse(Ref<Node> pulseObject);
    void StartSpawnMoneyProcess(int moneyCount, bool isAds, const Node& spawnPoint, int count);
    Task SpawnMoneyProcess(IconFlight flight, int moneyCount);
    /// Counts the wallet's label up through money that is already saved.
    static void UpdateMoneyWidgetField(int boostMoney, float durationUpdate, float delay);

    int _defaultMoneyCount = 0;
    int _rewardMoneyCount = 0;
    /// Stays set: the window pays once.
    bool _isSpawnMoneyProcess = false;
    TaskHandle pulse;
};
