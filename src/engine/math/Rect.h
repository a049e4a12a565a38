/*
 * Keeps a rectangle as two corners and derives the rest from them; nothing here puts the corners
 * in order.
 */
#pragma once

#include "engine/math/Vec2.h"

/// An upright rectangle by its corners.
struct Rect {
    Vec2 min, max;

    static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    // No width or height counts as empty, although Contains still accepts points on such a
    // rectangle.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that lie apart give crossed corners, which IsEmpty reports: 0..1 with 2..3 gives
    // 2..1.
    constexpr Rect Intersection(Rect other) const { return {Vec2::Max(min, other.min), Vec2::Min(max, other.max)}; }
    /// The point at fractions of the width and height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool operator==(const Rect&) const = default;
};
