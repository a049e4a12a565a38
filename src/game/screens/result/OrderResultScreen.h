#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/order/IOrder.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/result/IScreenOrderCompletion.h"
#include "game/screens/result/JSONFinalOrderMoney.h"

class CanvasGroup;
class MoneyParticlePart;
class OrderResultItem;
class UiText;

/// What the three result screens share: a row for each phase, the order's money, the offer to multiply it, and the
/// payout. They differ in how the advert money comes about.
class OrderResultScreen : public Component, public IScreenOrderCompletion {
public:
    struct OrderPhaseDisplay {
        OrderPhaseType _phaseType = OrderPhaseType::Rolling;
        SpritePtr _phaseSprite;
    };

    Ref<Node> MoneyAwardTransform() const override { return _moneyImageTransform; }
    void BoostedByPlate(float boostValue) override;
    void UpdateMoneyAward(int additionalMoney) override;
    void Clear() override;
    void Hide(bool immediately) override;
    void Show(bool immediately) override;
    void AddPhaseToScreen(IOrder& orderPhase) override;
    /// The mean of the phases that count, or of all when none does.
    int GetOrderCompleteResult() const override;

    /// Reads the money table. A text or a list that cannot be used leaves the old values.
    void SetJSON(const std::string& data);
    bool IsSpawnMoneyProcess() const { return _isSpawnMoneyProcess; }
    /// A result below the first border is bad, one below the second is ordinary, and any other is good.
    virtual float BadResultBorder() const { return badResultBorder; }
    virtual float DefaultResultBorder() const { return defaultResultBorder; }

    Prefab<OrderResultItem> _orderResultItemTemplate;
    Ref<Node> _phasesSpawnPoint;
    std::vector<OrderPhaseDisplay> _orderPhasesPalletes;
    /// Bad, ordinary, good.
    std::array<SpritePtr, JSONFinalOrderMoney::Bands> _smiles;
    Ref<AdsMediator> adsMediator;
    Ref<CanvasGroup> _awardInfoPanel;
    Ref<Node> moneyPanel;
    Ref<UiText> xText;
    Ref<Node> _boostByPlatePanel;

    /// A coin waits for `_delayParticleMove` seconds, and flies for the rest of its particle effect's duration.
    Prefab<MoneyParticlePart> _moneyParticlesTemplate;
    float _delayParticleMove = 1;
    /// Where the coins of the order money and of the advert money start, and how many there are.
    Ref<Node> _moneyImageTransform, _moneyBoostImageTransform;
    int _moneyPartsCount = 10, _moneyPartsBoostCount = 20;
    /// Put over the tips jar, for its coins to fly to.
    Ref<Node> teaBankTransform;

    std::vector<int> rewards = JSONFinalOrderMoney().rewards;
    std::vector<int> bonusRewards = JSONFinalOrderMoney().bonusRewards;
    float badResultBorder = 50, defaultResultBorder = 70;
    /// The order money, and the advert money that a finished advert pays in its place.
    int moneyBoost = 0, moneyRewardBoost = 0;

protected:
    /// Sets the advert money and all texts, as the screen shows. `baseMoney` is the order money without a plate boost.
    virtual void SetUpMoney(int baseMoney) = 0;
    /// The same after the order money has grown.
    virtual void OnMoneyAdded() = 0;
    virtual void OnOfferShown() {}
    virtual void OnAdsMediatorCallback(AdsMediator::ResultMediator resultMediator);

    static bool IsBonusLevel();
    int WithPlateBoost(int money) const;

private:
    struct Row {
        int result = 0;
        bool isAccount = false;
        Ref<OrderResultItem> item;
    };

    int MeanResult(bool countedOnly) const;
    int BandOf(int result) const;
    void UpdateAllResults();
    void ShowPlateBadge();
    Task AnimateSmiles();

    void StartSpawnMoneyProcess(bool afterAdvert);
    Task PayWallet(Ref<Node> spawnPoint, int count);
    void ShareWithTeaBank(Ref<Node> spawnPoint, int count);
    Task SpawnMoneyProcess(Ref<Node> spawnPoint, Ref<Node> target, int count);
    void UpdateMoneyWidgetField(float durationUpdate, float delay);
    int Payout() const { return _particlesSpaned ? moneyRewardBoost : moneyBoost; }
    void BookMoney();
    void CompleteOrder();

    std::vector<Row> rows;
    /// The advert money is the one to be paid.
    bool _particlesSpaned = false;
    bool _isSpawnMoneyProcess = false;
    /// What has gone into the save for this order; nothing before the payout ends.
    std::optional<int> bookedMoney;
    bool _isBoostedByPlatePhase = false;
    float _boostByPlateValue = 1;
};
