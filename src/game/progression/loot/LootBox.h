#pragma once

#include "engine/Core.h"

class LootBoxChest;
class LootBoxInfo;
class UiButton;

/// A button with a chest before it. Prizes follow the order of the taps, whichever boxes they are on.
class LootBox : public Component {
public:
    /// The chest begins to idle after `delay`.
    void SpawnChestBox(float delay);
    void OnBoxClick();
    void HideChest();

    Ref<Node> ChestSpawnPoint() const { return _chestSpawnPoint; }
    bool IsOpened() const { return _isOpened; }

    /// Raised after any box has been opened.
    static inline Event<>& OnClick = RunStatic<Event<>>();

    Prefab<LootBoxChest> _lootBoxChestPrefab;
    Ref<LootBoxInfo> _lootBoxInfo;
    Ref<Node> _chestSpawnPoint;
    float _chestScale = 15;

private:
    void OnCreate() override;

    Ref<UiButton> _button;
    Ref<LootBoxChest> _lootBoxChest;
    bool _isOpened = false;
};
