#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class KeyDisplayItem;
class RectTransform;

/// The row of keys collected towards the loot boxes.
class WidgetKeyProgress : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool) override { Self().SetActive(false); }
    /// Shrinks away and is destroyed.
    void Deactivate();

    void SpawnKeys(Color closedKeyColor, int count, int openedCount);
    void ClearKeys();
    void OpenNextKey();

    /// Empty when every key is held.
    Ref<KeyDisplayItem> NextToOpenKey() const;
    /// True once a key was offered to a row that was full already.
    bool IsAllKeysOpenned() const { return isAllKeysOpenned; }

    Prefab<KeyDisplayItem> _keyDisplayPrefab;
    Ref<RectTransform> _keySpawnPoint;

private:
    std::vector<Ref<KeyDisplayItem>> _spawnedKeyItem;
    bool isAllKeysOpenned = false;
};
