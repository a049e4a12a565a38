/*
 * Three-component float vectors for positions, directions and sizes, on the same pattern as
 * `Vec2`, whose values it can extend with a z. Operators return new vectors, and the compound
 * assignments are written in terms of them. Simple formulas are inline and constexpr, while those
 * with branches or trigonometry are only declared here. `Normalized` gives zero for tiny vectors,
 * and the projection and movement helpers inherit that behaviour.
 */
#pragma once

#include "engine/math/Vec2.h"

/// Left-handed: +x right, +y up, +z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    /// Takes any mix of number types.
    constexpr Vec3(double x, double y, double z) : x(float(x)), y(float(y)), z(float(z)) {}
    constexpr Vec3(Vec2 xy, double z) : x(xy.x), y(xy.y), z(float(z)) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    static const Vec3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    /// Component by component.
    constexpr Vec3 operator*(Vec3 b) const { return {x * b.x, y * b.y, z * b.z}; }
    // Dividing a point by an ellipsoid's radii this way turns the ellipsoid into a unit sphere. No
    // component of `b` may be zero if the result is to be finite.
    constexpr Vec3 operator/(Vec3 b) const { return {x / b.x, y / b.y, z / b.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, so two results that differ by rounding are unequal, and a vector holding
    // NaN doesn't equal itself.
    constexpr bool operator==(const Vec3&) const = default;
    // Axes 0 and 1 are x and y; every other index gives z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec2 XZ() const { return {x, z}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // Compares signed values, not sizes: (-5, 1, 2) gives 2. Call `Abs` first for the largest
    // extent.
    constexpr float MaxComponent() const { return Math::Max(x, Math::Max(y, z)); }
    constexpr float MinComponent() const { return Math::Min(x, Math::Min(y, z)); }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero stays zero.
    Vec3 Normalized() const { return SqrLength() > 1e-30f ? *this / Length() : Vec3{}; }
    // An infinite `most` leaves the vector as it is, which is how the default `maxSpeed` of
    // `SmoothDamp` sets no limit.
    Vec3 ClampedLength(float most) const { return Length() > most ? Normalized() * most : *this; }
    Vec3 Abs() const { return {std::abs(x), std::abs(y), std::abs(z)}; }
    // One infinite or NaN component spoils the whole sum, and opposite infinities add up to NaN,
    // so a single test covers all three.
    bool IsFinite() const { return std::isfinite(x + y + z); }
    /// Some unit vector at a right angle to this one.
    Vec3 AnyPerpendicular() const;

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the result: `Right` with `Up` gives
    // `Forward`, and `Up` with `Right` gives `Back`.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Math::Mix(a, b, Math::Clamp01(t)); }
    static constexpr Vec3 Min(Vec3 a, Vec3 b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vec3 Max(Vec3 a, Vec3 b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    /// In degrees, 0..180.
    static float Angle(Vec3 from, Vec3 to);
    /// In degrees, -180..180: the turn about `axis`.
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
    // The part of `vector` that lies along `onto`, whose length doesn't matter. A zero `onto`
    // gives zero.
    static Vec3 Project(Vec3 vector, Vec3 onto);
    // Takes away the part along `normal`, which needn't be a unit vector; a zero normal leaves
    // `vector` unchanged.
    static Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) { return vector - Project(vector, normal); }
    // Returns `target` itself once it is within `maxDistance`, so repeated steps arrive exactly
    // instead of hovering around it.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
    /// See `Math::SmoothDamp`.
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = Math::Infinity);
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0}, Vec3::One{1, 1, 1}, Vec3::Up{0, 1, 0}, Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Left{-1, 0, 0}, Vec3::Right{1, 0, 0}, Vec3::Forward{0, 0, 1}, Vec3::Back{0, 0, -1};
