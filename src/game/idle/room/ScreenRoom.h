#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"
#include "game/screens/ads/AdsMediator.h"

class CanvasGroup;
class CollectButton;
class Drager;
class MoneyParticlePart;
class UiText;

namespace IdleRoom {
class Money;
}

/// The restaurant's controls: back, the city, the upgrade buttons, and money to collect or to watch an advert for.
class ScreenRoom : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool) override { Self().SetActive(false); }

    /// Offers extra money for an advert, while `isActiveReward`.
    void ActivateRewardButton();
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);
    /// Shows money that was just saved flying to the wallet. Ignored, callback and all, while some is under way.
    void SpawnMoney(int moneyCount, Action onComplete);
    /// The same with `count` coins from any node of the canvas.
    void StartSpawnMoneyProcess(int moneyCount, const Node& spawnPoint, int count, Action onComplete);
    bool IsSpawnMoneyProcess() const { return _isSpawnMoneyProcess; }
    /// A coin that rises over a customer and follows them.
    void ShowMoney(Node& position);
    /// One that rises from just above the node and stays where it is.
    void ShowMoney(const Node& position, float count);
    /// For the collect, back and city buttons.
    void SetButtonsClickable(bool clickable);

    /// Brings up the hint that leads to the city, once the curtain has gone.
    Task Chek();
    void StartWorldTutorial() { StartTask(Chek()); }
    void HideWorldTutorial(bool immediatly);

    CollectButton& RewardCollectButton() const;
    CustomButton& CityButton() const { return *_cityButton; }

    Ref<CustomButton> backButton;
    /// The parent of the upgrade buttons.
    Ref<Node> buttonsView;
    Ref<Drager> backgroundButton;
    Ref<CollectButton> _rewardCollectButton;
    Ref<AdsMediator> _adsMeadiator;
    Ref<UiText> _rewardMoneyCountText;
    Ref<CollectButton> collectButton;
    Prefab<IdleRoom::Money> moneyPrefab;
    Prefab<MoneyParticlePart> _moneyParticlesPrefab;
    int _moneyPartsCount = 10;
    /// Where flying coins start.
    Ref<Node> _moneyImageTransform;
    float _delayParticleMove = 1;
    Ref<CustomButton> _cityButton;
    Ref<CanvasGroup> _worldTutorial;
    bool isActiveReward = false;

private:
    Task SpawnMoneyProcess(int moneyCount, Vec3 spawnPoint, int count, Action onComplete);
    /// Counts the wallet's label up through money that is already saved.
    static void UpdateMoneyWidgetField(int boostMoney, float durationUpdate, float delay);
    /// Puts a pop-up over the point `multip` units above a node of the scene.
    static void CallculatePosition(IdleRoom::Money& money, const Node& position, float multip);
    IdleRoom::Money& NewPopUp(float count);

    int _rewardMoneyCount = 300;
    bool _isSpawnMoneyProcess = false;
    int _startSiblingIndex = 0;
};
