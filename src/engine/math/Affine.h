#pragma once

#include "engine/math/DVec3.h"
#include "engine/math/Quat.h"

/// A move, turn and scale as three axes and an origin. `a * b` applies `b` first.
struct Affine {
    Vec3 right = Vec3::Right, up = Vec3::Up, forward = Vec3::Forward;
    DVec3 origin;

    static Affine Compose(DVec3 position, Quat rotation, Vec3 scale) {
        return {rotation * Vec3::Right * scale.x, rotation * Vec3::Up * scale.y, rotation * Vec3::Forward * scale.z,
                position};
    }
    static Affine TRS(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One) {
        return Compose(DVec3::From(position), rotation, scale);
    }

    constexpr Vec3 Vector(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return (origin + DVec3::From(Vector(p))).ToVec3(); }
    constexpr DVec3 PrecisePoint(DVec3 p) const {
        return origin + DVec3::From(right) * p.x + DVec3::From(up) * p.y + DVec3::From(forward) * p.z;
    }
    /// The inverse of `Vector`. Whatever a zero scale has flattened comes back as 0, never as infinity.
    Vec3 InverseVector(Vec3 v) const { return Inverse().Vector(v); }
    Vec3 InversePoint(Vec3 p) const { return InverseVector((DVec3::From(p) - origin).ToVec3()); }
    DVec3 InversePrecisePoint(DVec3 p) const;

    /// Negative when the transform mirrors.
    constexpr float Determinant() const { return Vec3::Dot(right, Vec3::Cross(up, forward)); }
    /// Safe at zero scale, like `InverseVector`.
    Affine Inverse() const;

    constexpr Affine operator*(const Affine& b) const {
        return {Vector(b.right), Vector(b.up), Vector(b.forward), PrecisePoint(b.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};
