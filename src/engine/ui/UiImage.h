#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class QuadBatch;

enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite, or without one a plain rectangle, in the colour of its tint. A sprite with a border is sliced.
class UiImage : public Graphic {
public:
    /// Shows a model's icon or what a camera draws.
    void SetTexture(std::shared_ptr<Texture> texture) { sprite = Sprite::FromTexture(std::move(texture)); }
    /// Gives the rectangle the sprite's own size; does nothing without a sprite.
    void SetNativeSize();

    /// How much of it shows, in 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0 : Math::Clamp01(amount); }
    Tween TweenFill(float to, float duration) { return Tween::Field(this, fillAmount, Math::Clamp01(to), duration); }

    void Draw(DrawList& list, Color color, float density) const override;
    bool IsSolid() const override { return fillAmount >= 1 && (!sprite || opaque); }

    SpritePtr sprite;
    bool preserveAspect = false;
    /// Says that the sprite has no transparent part, so that what a full-screen backdrop hides need not be drawn.
    bool opaque = false;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillOrigin = 0;       ///< Where a radial fill starts, in degrees clockwise from the top.
    bool fillSqueezes = false;  ///< A linear fill squeezes the sprite and does not cut it, so a bar keeps round ends.

private:
    Rect ShownRect() const;
    Rect FilledPart(const Rect& rect) const;
    float BorderScale(Vec2 size) const;
    void AddSlices(QuadBatch& batch, const Rect& rect, const Rect& visible) const;
    void AddSector(QuadBatch& batch, const Rect& rect) const;

    float fillAmount = 1;
};
