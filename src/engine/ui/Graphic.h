#pragma once

#include "engine/ui/CanvasPart.h"

class DrawList;

/// Something that a canvas draws in its node's rectangle. `Tween::Fade` and `Tween::Tint` work on it.
class Graphic : public CanvasPart {
public:
    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color.Clamped(); }
    float Alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = Math::Clamp01(alpha); }

    /// Adds its shapes in the node's space. `density` is device pixels for each unit.
    virtual void Draw(DrawList& list, Color color, float density) const = 0;
    /// Whether, at full alpha, nothing shows through its rectangle.
    virtual bool IsSolid() const { return false; }

    /// Whether it stops the pointer, however transparent it is. Events go to the nearest handler at or above it.
    bool raycastTarget = false;
    Vec2 hitPadding;  ///< Widens the area that takes hits, on each side.

private:
    Color tint = Color::White;
};
