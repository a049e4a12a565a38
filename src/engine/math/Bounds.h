#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Ray.h"

/// An axis-aligned box by its corners. It starts empty and grows round what is added.
struct Bounds {
    Vec3 min = Vec3::All(Math::Infinity), max = Vec3::All(-Math::Infinity);

    static constexpr Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vec3 Center() const { return IsEmpty() ? Vec3::Zero : (min + max) / 2; }
    constexpr Vec3 Size() const { return IsEmpty() ? Vec3::Zero : max - min; }
    /// Half the size.
    constexpr Vec3 Extents() const { return Size() / 2; }
    constexpr Vec3 ClosestPoint(Vec3 p) const { return Vec3::Min(Vec3::Max(p, min), max); }
    constexpr bool Contains(Vec3 p) const { return Intersects({p, p}); }
    constexpr bool Intersects(const Bounds& b) const {
        return min.x <= b.max.x && max.x >= b.min.x && min.y <= b.max.y && max.y >= b.min.y && min.z <= b.max.z &&
               max.z >= b.min.z;
    }
    /// The distance at which the ray enters: 0 when it starts inside, nothing when it misses.
    std::optional<float> HitBy(const Ray& ray) const;

    constexpr void Encapsulate(Vec3 p) { *this = {Vec3::Min(min, p), Vec3::Max(max, p)}; }
    constexpr void Encapsulate(const Bounds& b) { *this = {Vec3::Min(min, b.min), Vec3::Max(max, b.max)}; }
    /// Larger by `margin` on every side.
    constexpr Bounds Grown(float margin) const { return {min - Vec3::All(margin), max + Vec3::All(margin)}; }
    /// The box round this one after a transform.
    Bounds Transformed(const Affine& transform) const;
    constexpr bool operator==(const Bounds&) const = default;
};
