/*
 * Counts keys, shows them as a row on the screen that asks, and deals out loot prizes. Setup reads
 * the config switch and the saved count. CollectKey changes only the count in memory, so
 * SaveKeysCount has to follow for it to reach the player data. Prizes are generated as a list and
 * then taken one by one.
 */
#include "game/progression/keys/KeyCollector.h"

#include "game/core/inventory/Item.h"
#include "game/core/save/PlayerData.h"
#include "game/progression/keys/LevelKey.h"
#include "sdk/MoxKit.h"

void KeyCollector::Setup() {
    _isSystemEnabled = MoxKit::gameConfig().active_lootbox_system == 1;
    _currentKeysCount = PlayerData::Instance().currentKeyCount;
}

void KeyCollector::ActivateKeyStashOn(Ref<IDisplayKey> keyUser) {
    if (!_isSystemEnabled || PlayerData::Instance().level < MoxKit::gameConfig().level_key_spawn) return;
    // Only one row is remembered, so the old one has to be deactivated before its reference is
    // replaced below.
    ClearActiveWidget();
    WidgetKeyProgress& row = Instantiate(_widgetKeyProgressPrefab, keyUser->KeysTargetTransform());
    row.Self().SetLocalPosition({});
    row.Show(false);
    row.SpawnKeys(keyUser->ClosedKeyColor(), _keysToChest, _currentKeysCount);
    keyUser->SetWidgetKeyProgress(row);
    _widgetKeyProgress = row;
    _currentKeyUser = keyUser;
}

void KeyCollector::ClearActiveWidget() {
    if (_widgetKeyProgress) _widgetKeyProgress->Deactivate();
}

void KeyCollector::CollectKey() {
    if (!_isSystemEnabled) return;
    if (_widgetKeyProgress) _widgetKeyProgress->OpenNextKey();
    // The count stops at the chest's price: with 3 keys to a chest, a fourth leaves it at 3.
    if (_currentKeysCount < _keysToChest) ++_currentKeysCount;
}

LevelKey& KeyCollector::InstantiateKeyInPosition(Vec3 position, AnyNode parent) {
    return Instantiate(_levelKeyPrefab, position, Quat{}, parent);
}

void KeyCollector::SaveKeysCount() {
    PlayerData::Instance().currentKeyCount.SetValue(_currentKeysCount);
}

const std::vector<LootPrize>& KeyCollector::GeneratePrizeList() {
    auto& settings = PlayerData::Instance().settings;
    // The first list comes from the first-play data. The flag set and saved below sends later
    // calls to the usual data.
    _lootPrizes =
        _lootGenerator.GenerateLoot(settings.Value().isFirstLootGetted ? _lootPrizeData : _lootPrizeDataFirstPlay);
    const Inventory::Item* bestPrize = _lootGenerator.BestPrize();
    _itemBestPrizeSprite = bestPrize ? bestPrize->shopSprite : nullptr;
    // GetLootPrize counts on from here, so a new list has to begin at its first prize.
    _currentPrizeId = 0;
    settings.Value().isFirstLootGetted = true;
    settings.Save();
    return _lootPrizes;
}

LootPrize KeyCollector::GetLootPrize() {
    // Makes a list only when there is none. Once the last prize is taken, `at` throws until
    // GeneratePrizeList is called again.
    if (_lootPrizes.empty()) GeneratePrizeList();
    return _lootPrizes.at(_currentPrizeId++);
}
