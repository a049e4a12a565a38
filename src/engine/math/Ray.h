#pragma once

#include <optional>

#include "engine/math/Vec3.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;  ///< Unit length, if distances along the ray are to be in world units.

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }

    /// The distance to a plane; nothing when it is parallel or behind.
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const {
        const float approach = Vec3::Dot(direction, normal);
        if (std::abs(approach) < 1e-9f) return std::nullopt;
        const float distance = Vec3::Dot(point - origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};
