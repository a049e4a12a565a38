#pragma once

#include "engine/Core.h"

class RectTransform;
class UiImage;

/// The icon of one key, held ("open") or missing ("closed").
class KeyDisplayItem : public Component {
public:
    void Open() { SetOpened(true); }
    /// Also plays the use effect, if there is one.
    void Close();
    void SpawnUseEffect();

    bool IsOpened() const { return _isOpened; }
    UiImage& OpenKeyImage() const;
    UiImage& ClosedKeyImage() const;

    Ref<RectTransform> _closedKey;
    Ref<RectTransform> _openedKey;
    Prefab<> _useEffectPrefab;
    Ref<Node> _spawnUseEffectTransform;

private:
    void SetOpened(bool opened);

    bool _isOpened = false;
};
