#pragma once

#include "game/core/Singleton.h"
#include "game/progression/keys/IDisplayKey.h"
#include "game/progression/loot/LootGenerator.h"

class LevelKey;

/// Counts the keys towards the loot boxes, and holds the prizes in those.
class KeyCollector : public Singleton<KeyCollector> {
public:
    /// Shows the row of keys on a screen, in place of the last row. Does nothing in the first few levels.
    void ActivateKeyStashOn(Ref<IDisplayKey> keyUser);
    void ClearActiveWidget();
    void CollectKey();
    LevelKey& InstantiateKeyInPosition(Vec3 position, AnyNode parent);
    /// Until this is called the count lives in memory only.
    void SaveKeysCount();

    const std::vector<LootPrize>& GeneratePrizeList();
    /// The next prize of the list. Throws when all are handed out.
    LootPrize GetLootPrize();
    /// The prize to hope for.
    SpritePtr BestPrizeSprite() const { return _itemBestPrizeSprite ? _itemBestPrizeSprite : _defaultBestPrizeSprite; }

    Ref<IDisplayKey> CurrentKeyUser() const { return _currentKeyUser; }
    bool IsSystemEnabled() const { return _isSystemEnabled; }
    int CurrentKeysCount() const { return _currentKeysCount; }
    void SetCurrentKeysCount(int count) { _currentKeysCount = count; }

    Prefab<LevelKey> _levelKeyPrefab;
    Prefab<WidgetKeyProgress> _widgetKeyProgressPrefab;
    LootPrizeData _lootPrizeData;
    /// For the first loot boxes that a player sees.
    LootPrizeData _lootPrizeDataFirstPlay;
    SpritePtr _defaultBestPrizeSprite;
    int _keysToChest = 3;

protected:
    void Setup() override;

private:
    bool _isSystemEnabled = true;
    SpritePtr _itemBestPrizeSprite;
    Ref<WidgetKeyProgress> _widgetKeyProgress;
    Ref<IDisplayKey> _currentKeyUser;
    int _currentKeysCount = 0;
    LootGenerator _lootGenerator;
    std::vector<LootPrize> _lootPrizes;
    int _currentPrizeId = 0;
};
