#pragma once

#include "engine/math/Vec3.h"

/// A rotation. `a * b` applies `b` first.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    /// Degrees, applied about z, then x, then y.
    static Quat Euler(Vec3 angles);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points +z along `forward` with +y towards `up`. Identity for a zero `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    /// The shortest turn from one direction to the other.
    static Quat FromTo(Vec3 from, Vec3 to);
    /// The rotation whose axes are these three perpendicular unit vectors.
    static Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward);

    /// A cheap blend along the shorter way, with `t` clamped to 0..1.
    static Quat Lerp(Quat a, Quat b, float t);
    /// A blend at constant speed along the shorter way, with `t` clamped to 0..1.
    static Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    /// In degrees, 0..180.
    static float Angle(Quat a, Quat b);
    static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Each in 0..360.
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    constexpr Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Vec3::Cross(axis, v) * 2;
        return v + twice * w + Vec3::Cross(axis, twice);
    }
    constexpr bool operator==(const Quat&) const = default;
};

inline constexpr Quat Quat::Identity{};
