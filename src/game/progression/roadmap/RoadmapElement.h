#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class RectTransform;
class UiImage;

/// One order sheet of the roadmap.
class RoadmapElement : public Component {
public:
    enum class SheetType { DEFAULT, PASSED, GIFT, BONUS };
    enum class SheetColor { Pink, Blue };

    /// `bonusSprite`, if given, stands in for a gift's icon.
    void SetOrder(SheetType type, const SpritePtr& bonusSprite = nullptr, SheetColor color = SheetColor::Pink);

    UiImage& GetIconImage() const;
    Ref<UiImage> FX() const { return fx; }

    Ref<UiImage> orderSheetImage;
    Ref<UiImage> orderIconImage;
    /// The overlay of a pink gift sheet; may be empty, as may the flare and the light of a bonus sheet.
    Ref<UiImage> sheetEntroptionImage;
    Ref<RectTransform> flare;
    Ref<RectTransform> light;
    SpritePtr defaultSheetSprite, giftSheetSprite, plateGiftSheetSprite, bonusSheetSprite, giftSheetEntroptionSprite;
    SpritePtr defaultIconSprite, passedIconSprite, giftIconSprite, bonusIconSprite;
    Ref<UiImage> fx;

private:
    void Reset();
    void SetPictures(const SpritePtr& sheet, const SpritePtr& icon);
    Task SweepFlare();
    Task TurnLight();
    Task PulseLight();
};
