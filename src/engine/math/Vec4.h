/*
 * Four floats with component-wise sums, scaling and a dot product, built from single numbers or
 * from a `Vec3` and a w.
 */
#pragma once

#include "engine/math/Vec3.h"

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(double x, double y, double z, double w) : x(float(x)), y(float(y)), z(float(z)), w(float(w)) {}
    constexpr Vec4(Vec3 xyz, double w) : x(xyz.x), y(xyz.y), z(xyz.z), w(float(w)) {}

    constexpr Vec4 operator+(Vec4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vec4 operator-(Vec4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;
    /* Indices 0 to 2 give x, y and z; every other index gives w. */
    constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

    /* Drops w without dividing by it. */
    constexpr Vec3 XYZ() const { return {x, y, z}; }
    /* A w of 1 on one side adds the other's w unchanged: (1, 2, 3, 4) with (1, 0, 0, 1) gives 5. */
    static constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};
