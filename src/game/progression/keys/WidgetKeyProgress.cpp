/*
 * Builds a row of key icons and opens them in the order they were spawned. SpawnKeys has to run
 * first, since OpenNextKey does nothing on an empty row. The widget grows in on Show and destroys
 * itself after Deactivate.
 */
#include "game/progression/keys/WidgetKeyProgress.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/progression/keys/KeyDisplayItem.h"

namespace {

constexpr float GrowSeconds = 0.3f;

}  // namespace

void WidgetKeyProgress::Show(bool) {
    Self().SetLocalScale(0).SetActive(true);
    Tween::Scale(this, 1, GrowSeconds);
}

void WidgetKeyProgress::Deactivate() {
    Tween::Scale(this, 0, GrowSeconds).OnComplete(this, [this] { Destroy(this); });
}

void WidgetKeyProgress::SpawnKeys(Color closedKeyColor, int count, int openedCount) {
    ClearKeys();
    for (int i = 0; i < count; ++i) {
        KeyDisplayItem& key = Instantiate(_keyDisplayPrefab, _keySpawnPoint);
        key.ClosedKeyImage().SetTint(closedKeyColor);
        // With a count of 3 and 2 opened, icons 0 and 1 open and icon 2 is closed.
        if (i < openedCount) {
            key.Open();
        } else {
            key.Close();
        }
        _spawnedKeyItem.push_back(key);
    }
}

void WidgetKeyProgress::ClearKeys() {
    for (const auto& key : std::exchange(_spawnedKeyItem, {})) Destroy(key);
    isAllKeysOpenned = false;
}

void WidgetKeyProgress::OpenNextKey() {
    if (_spawnedKeyItem.empty()) return;
    if (const Ref<KeyDisplayItem> key = NextToOpenKey()) {
        key->Open();
    } else {
        // Opening the last key does not set this: in a row of 3 closed keys, it is the fourth call
        // that finds nothing closed.
        isAllKeysOpenned = true;
        Log::Info("All keys are opened!");
    }
}

Ref<KeyDisplayItem> WidgetKeyProgress::NextToOpenKey() const {
    const auto closed = std::ranges::find_if(_spawnedKeyItem, [](const auto& key) { return !key->IsOpened(); });
    return closed == _spawnedKeyItem.end() ? nullptr : *closed;
}
