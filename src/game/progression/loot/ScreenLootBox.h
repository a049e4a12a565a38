#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"
#include "game/screens/ads/AdsMediator.h"

class CanvasGroup;
class KeyDisplayItem;
class LootBox;
class RectTransform;
class UiImage;
class UiText;

/// A grid of chests to open with the three keys, and with three more for each advert.
class ScreenLootBox : public Component, public IScreenElement {
public:
    /// Spends the keys that the player holds.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    bool IsAllBoxesOpened() const;
    const std::vector<Ref<LootBox>>& Boxes() const { return _spawnedLootBoxes; }

    /// While it is set, the boxes ignore taps.
    static inline bool& isAllKeysUsed = RunStatic<bool>(false);

    Prefab<LootBox> _lootBoxPrefab;
    Ref<Node> _lootBoxSpawnPoint;
    int _lootBoxesCount = 9;
    std::vector<Ref<KeyDisplayItem>> _spawnedDisplayKeys;
    /// Seconds between the idle animations of one box and the next.
    float _boxAnimationDifference = 0.1f;
    Ref<UiImage> background;
    Ref<UiText> topText;
    Ref<RectTransform> _bestPrize, _boxesStash, _keyStash;
    Ref<AdsMediator> _adsMediator;
    Ref<CanvasGroup> _backgroundCanvasGroup, _areaFixerCanvasGroup;
    Ref<UiImage> _bestPrizeImage;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ActivateAllKeys();
    void SpawnLootBoxes();
    void ClearLootBoxes();
    static void CearKeysHistory();
    void OnOpenLootBoxClick() { CloseKey(); }
    void CloseKey();
    void OnAllKeyUsedHandler();
    void OfferKeys();
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);
    void OnRewardedKeysHandler();
    void HideClosedBoxes();
    /// Hides the screen and lets the end of the order go on.
    void Finish();
    Task Showing();
    Task Hiding();

    std::vector<Ref<LootBox>> _spawnedLootBoxes;
    TaskHandle hiding;
};
