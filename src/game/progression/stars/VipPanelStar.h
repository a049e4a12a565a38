#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class UiImage;

/// One star of the VIP panel, won ("open") or not.
class VipPanelStar : public Component {
public:
    void Close();
    void Open(bool withAnimation);

    SpritePtr _openStarSprite;
    SpritePtr _closeStarSprite;
    /// Shown while it opens.
    Ref<Node> _animateStar;
    /// May be empty.
    Prefab<> _fxPrefab;
    Ref<UiImage> _starImage;

private:
    Task Opening();
};
