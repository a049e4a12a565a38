#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

/// How a text is set. Outline and shadow are shares of the font size, so they shrink with it.
struct TextStyle {
    float size = 48;
    Vec2 align = Vec2::Half;  ///< Where it lies in its box: (0, 0) is the bottom left, (1, 1) the top right.
    bool wrap = true;
    float shrinkTo = 0.6f;  ///< The least share of `size` to which it shrinks to fit its box; 1 for never.
    float lineSpacing = 1;
    float weight = 0.012f;  ///< Thickens the strokes.
    float outline = 0;
    Color outlineColor = Color::Black;
    Vec2 shadow{};  ///< The offset of a copy behind it; none when zero.
    Color shadowColor = Color::Black;

    bool operator==(const TextStyle&) const = default;
};
