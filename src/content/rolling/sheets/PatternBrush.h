#pragma once

#include "engine/Core.h"

/// Strokes for painting a repeating pattern, one point at a time.
namespace PatternBrush {

/// 1 below `edge` and 0 above it, with a border `soft` wide on each side.
inline float Inside(float distance, float edge, float soft = 0.04f) {
    return 1 - Math::SmoothStep(edge - soft, edge + soft, distance);
}

/// How far `position` is from the nearest whole number.
inline float ToWhole(float position) {
    return std::abs(position - std::round(position));
}

inline Color Mix(Color under, uint32_t rgb, float share) {
    return Color::Lerp(under, Color::Hex(rgb), share);
}

/// In about -1..1, with so many features across and along a tile.
inline float TileNoise(Vec2 uv, float across, float along) {
    const Vec2 round = Vec2::Polar(uv.y * 360, along / Math::Tau);
    return Math::Noise(uv.x * across + 0.37f, round.x + 5.2f, round.y + 9.1f);
}

/// Lays one piece in each cell of a grid, off its middle by up to `jitter`. `paint` takes the colour so far, the point
/// as seen from the piece in cells, and the piece's own dice.
template <class Paint>
Color Strew(Color under, Vec2 uv, int cells, float jitter, Paint paint) {
    const Vec2 point = uv * cells;
    for (int i = 0; i < 9; ++i) {
        const int x = Math::FloorToInt(point.x) + i % 3 - 1, y = Math::FloorToInt(point.y) + 1 - i / 3;
        Rng rng((x + cells) % cells * 97 + (y + cells) % cells + cells * 1000);
        const Vec2 centre = Vec2{x + 0.5, y + 0.5} + rng.InCircle() * jitter;
        under = paint(under, point - centre, rng);
    }
    return under;
}

/// A plump round thing of radius 1 that shades what it lies on, going from `rim` to `top`.
inline Color Bead(Color under, Vec2 point, uint32_t rim, uint32_t top) {
    const float distance = point.Length();
    const Color shaded = Color::Lerp(under, under * Color::Hex(rim), Inside(distance, 1.2f, 0.25f) * 0.5f);
    return Color::Lerp(shaded, Mix(Color::Hex(rim), top, Inside(distance, 0.8f, 0.35f)), Inside(distance, 1, 0.1f));
}

/// The same with a wet highlight.
inline Color WetBead(Color under, Vec2 point, uint32_t rim, uint32_t top) {
    return Mix(Bead(under, point, rim, top), 0xFFFDF8, Inside((point - Vec2{-0.3, 0.3}).Length(), 0.24f, 0.14f) * 0.85f);
}

}  // namespace PatternBrush
