/*
 * Shows one of two child objects for a key, held or missing, and keeps the flag that IsOpened
 * reads in step with them.
 */
#include "game/progression/keys/KeyDisplayItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

void KeyDisplayItem::Close() {
    SetOpened(false);
    SpawnUseEffect();
}

void KeyDisplayItem::SpawnUseEffect() {
    // Without a prefab or a place to put it, Close still works and only the effect is left out.
    if (!_useEffectPrefab || !_spawnUseEffectTransform) return;
    Node& place = *_spawnUseEffectTransform;
    Instantiate(_useEffectPrefab, place.Position(), place.Rotation(), place);
}

UiImage& KeyDisplayItem::OpenKeyImage() const {
    return _openedKey->Self().Require<UiImage>();
}

UiImage& KeyDisplayItem::ClosedKeyImage() const {
    return _closedKey->Self().Require<UiImage>();
}

void KeyDisplayItem::SetOpened(bool opened) {
    _isOpened = opened;
    _openedKey->Self().SetActive(opened);
    _closedKey->Self().SetActive(!opened);
}
