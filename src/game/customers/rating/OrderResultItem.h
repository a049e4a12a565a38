#pragma once

#include "engine/ui/UiImage.h"

/// One phase's row on a result screen: what was cooked, and how well.
class OrderResultItem : public Component {
public:
    void InitializeWithPhaseSprite(SpritePtr sprite) { _orderPhaseImage->sprite = std::move(sprite); }
    void UpdateSmileSprite(SpritePtr sprite) { _smilePhaseImage->sprite = std::move(sprite); }

    UiImage& OrderPhaseImage() const { return *_orderPhaseImage; }
    UiImage& SmilePhaseImage() const { return *_smilePhaseImage; }

    Ref<UiImage> _orderPhaseImage, _smilePhaseImage;
};
