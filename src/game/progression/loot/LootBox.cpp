/*
 * Puts a chest before a button and lets it be opened once. SpawnChestBox has to come before a tap,
 * since OnBoxClick relies on the chest being there, while HideChest allows for its absence.
 */
#include "game/progression/loot/LootBox.h"

#include "engine/ui/UiButton.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/loot/LootBoxChest.h"
#include "game/progression/loot/LootBoxInfo.h"
#include "game/progression/loot/ScreenLootBox.h"

void LootBox::OnCreate() {
    _button = Self().Require<UiButton>();
    _button->onClick.Subscribe(this, [this] { OnBoxClick(); });
}

void LootBox::SpawnChestBox(float delay) {
    _lootBoxChest = Instantiate(_lootBoxChestPrefab, _chestSpawnPoint);
    _lootBoxChest->Self().SetLocalScale(_chestScale).SetLocalPosition({0, 0, -60});
    _lootBoxChest->Launch(delay);
}

void LootBox::OnBoxClick() {
    // Returns before GetLootPrize, so a refused tap asks for no prize.
    if (_isOpened || ScreenLootBox::isAllKeysUsed) return;
    _lootBoxChest->Open();
    _isOpened = true;
    _button->SetEnabled(false);
    _lootBoxInfo->ActivatePrizeInfo(KeyCollector::Instance().GetLootPrize());
    OnClick.Raise();
}

void LootBox::HideChest() {
    if (_lootBoxChest) _lootBoxChest->Hide();
}
