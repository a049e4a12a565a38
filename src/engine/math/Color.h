#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// An sRGB colour with straight alpha, each part in 0..1. The renderer turns it into linear light.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a = 1) : r(float(r)), g(float(g)), b(float(b)), a(float(a)) {}
    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha};
    }
    /// Hue in degrees; saturation and value in 0..1.
    static Color Hsv(float hue, float saturation, float value);

    static const Color White, Black, Clear;

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Scales alpha too; see `Darker` for a shade.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Towards black or white by `amount` in 0..1, keeping alpha.
    constexpr Color Darker(float amount) const { return Lerp(*this, {0, 0, 0, a}, amount); }
    constexpr Color Lighter(float amount) const { return Lerp(*this, {1, 1, 1, a}, amount); }
    constexpr Color Clamped() const { return {Math::Clamp01(r), Math::Clamp01(g), Math::Clamp01(b), Math::Clamp01(a)}; }
    Color ToLinear() const;
    Color ToSrgb() const;
    /// Four bytes, red lowest.
    uint32_t Packed() const;

    static constexpr Color Lerp(Color from, Color to, float t) { return Math::Mix(from, to, Math::Clamp01(t)); }
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};
