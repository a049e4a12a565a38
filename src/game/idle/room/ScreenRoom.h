#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

class AdsMediator;
class CanvasGroup;
class CollectButton;
class Drager;
class MoneyParticlePart;
class UiText;
struct IconFlight;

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
    /// Shows money that was just saved flying to the wallet. Ignored, callback and all, while some is under way.
    void SpawnMoney(int moneyCount, Action onComplete);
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
    void OnAdvertWatched();
    Task SpawnMoneyProcess(int moneyCount, Action onComplete);
    IdleRoom::Money& NewPopUp(float count);

    int _rewardMoneyCount = 300;
    bool _isSpawnMoneyProcess = false;
    int _startSiblingIndex = 0;
};
