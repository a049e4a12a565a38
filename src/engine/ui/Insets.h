/*
 * Stores four margins and pairs them as a low and a high corner, to be used directly in `Vec2`
 * arithmetic.
 */
#pragma once

#include "engine/math/Vec2.h"

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr Insets() = default;
    constexpr Insets(double all) : Insets(all, all) {}
    // `Insets(10, 20)` puts 10 at the left and right, and 20 at the bottom and top.
    constexpr Insets(double x, double y) : Insets(x, y, x, y) {}
    constexpr Insets(double left, double bottom, double right, double top)
        : left(float(left)), bottom(float(bottom)), right(float(right)), top(float(top)) {}

    constexpr Vec2 Low() const { return {left, bottom}; }
    constexpr Vec2 High() const { return {right, top}; }
    constexpr Vec2 Total() const { return Low() + High(); }
    constexpr bool operator==(const Insets&) const = default;
};
