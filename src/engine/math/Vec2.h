/*
 * Two-component float arithmetic in which operators and helpers return new values, and just the
 * compound assignments and the non-const index change a vector in place. Angles are in degrees and
 * run counter-clockwise from +x, and turning a vector is built on `Polar`. Lengths need a square
 * root, so they are computed at run time while the plain arithmetic stays constexpr.
 */
#pragma once

#include "engine/math/Math.h"

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types.
    constexpr Vec2(double x, double y) : x(float(x)), y(float(y)) {}

    static const Vec2 Zero, One, Half, Up, Down, Left, Right;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    /// Component by component.
    constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
    // Divides component by component, so each part of `b` must be non-zero for a finite result.
    constexpr Vec2 operator/(Vec2 b) const { return {x / b.x, y / b.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec2&) const = default;
    // Axis 0 is x; every other index gives y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const { return SqrLength() > 1e-20f ? *this / Length() : Vec2{}; }
    // Only shortens: (3, 4) held to 2.5 becomes (1.5, 2), while a shorter vector comes back
    // untouched.
    Vec2 ClampedLength(float most) const { return Length() > most ? Normalized() * most : *this; }
    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const { return Polar(degrees, x) + Polar(degrees + 90, y); }

    /// The point at an angle counter-clockwise from +x.
    static Vec2 Polar(float degrees, float radius = 1) {
        return {Math::CosDeg(degrees) * radius, Math::SinDeg(degrees) * radius};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when `b` lies counter-clockwise of `a`: `Right` with `Up` gives 1, and `Up` with
    // `Right` gives -1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Math::Mix(a, b, Math::Clamp01(t)); }
    static constexpr Vec2 Min(Vec2 a, Vec2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static constexpr Vec2 Max(Vec2 a, Vec2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
};

// Defined after the struct because a constexpr member of its own type needs the type to be
// complete; `inline` lets every includer share one definition.
inline constexpr Vec2 Vec2::Zero{0, 0}, Vec2::One{1, 1}, Vec2::Half{0.5, 0.5};
inline constexpr Vec2 Vec2::Up{0, 1}, Vec2::Down{0, -1}, Vec2::Left{-1, 0}, Vec2::Right{1, 0};
