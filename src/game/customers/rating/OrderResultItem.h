#pragma once

#include "engine/ui/UiImage.h"

/// One phase's row on a result screen: what was cooked, and how well.
class OrderResultItem : public Component {
public:
    void InitializeWithPhaseSprite(SpritePtr sprite) { orderPhaseImage->sprite = std::move(sprite); }
    void UpdateSmileSprite(SpritePtr sprite) { smilePhaseImage->sprite = std::move(sprite); }

    UiImage& OrderPhaseImage() const { return *orderPhaseImage; }
    UiImage& SmilePhaseImage() const { return *smilePhaseImage; }

    Ref<UiImage> orderPhaseImage, smilePhaseImage;
};
