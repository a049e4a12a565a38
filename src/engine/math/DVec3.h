#pragma once

#include "engine/math/Vec3.h"

/// A place in double precision. The counter grows for as long as one plays, so world positions are kept in these.
struct DVec3 {
    double x = 0, y = 0, z = 0;

    static constexpr DVec3 From(Vec3 v) { return {v.x, v.y, v.z}; }
    constexpr Vec3 ToVec3() const { return {x, y, z}; }

    constexpr DVec3 operator+(DVec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr DVec3 operator-(DVec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr DVec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const DVec3&) const = default;
};
