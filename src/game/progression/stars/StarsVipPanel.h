#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class RectTransform;
class UiImage;
class VipPanelStar;

/// The restaurant's stars in a row.
class StarsVipPanel : public Component {
public:
    /// With `withOldVipPanel` it shows no stars; for the `tutorial`, exactly one is won.
    void Launch(bool withOldVipPanel, bool tutorial);
    void InitializeStars(int starsCount, int openStarsCount);
    /// Plays the winning of a star, counted from 0; ignores one that is not there.
    void OpenStarById(int id);
    void ClearStars();

    /// The panel with and without its stars.
    SpritePtr _myshalngEnabled;
    SpritePtr _myshalngDisabled;
    Prefab<VipPanelStar> _starPrefab;
    Ref<RectTransform> _starsContainerRect;
    Ref<UiImage> _image;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<VipPanelStar>> _spawnedStars;
    std::vector<Ref<VipPanelStar>> _openedStars;
    bool _isSystemEnabled = true;
};
