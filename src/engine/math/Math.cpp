/*
 * Smooths a scalar by running the vector version along x, and makes noise by blending hashed
 * values from the eight corners of a unit cell.
 */
#include "engine/math/Math.h"

#include <cstdint>

#include "engine/math/Vec3.h"

namespace Math {
namespace {

float LatticeValue(int x, int y, int z) {
    // Unsigned arithmetic wraps, so negative and large coordinates hash without signed overflow.
    uint32_t hash = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ uint32_t(z) * 0xCB1AB31Fu;
    hash = (hash ^ (hash >> 15) ^ 0x9E3779B9u) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    return float((hash ^ (hash >> 15)) & 0xFFFF) / 0x7FFF - 1;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along{velocity, 0, 0};
    const Vec3 next = Vec3::SmoothDamp({current, 0, 0}, {target, 0, 0}, along, smoothTime, deltaTime, maxSpeed);
    velocity = along.x;
    return next.x;
}

float Noise(float x, float y, float z) {
    // Rounding down keeps the fraction in 0..1 below zero too: -0.25 lies 0.75 into cell -1.
    const int i = FloorToInt(x), j = FloorToInt(y), k = FloorToInt(z);
    // The softened fractions have no slope at cell borders, so neighbouring cells join without a
    // crease.
    const float u = SmoothStep(0, 1, x - i), v = SmoothStep(0, 1, y - j), w = SmoothStep(0, 1, z - k);
    const auto edge = [&](int dj, int dk) {
        return Mix(LatticeValue(i, j + dj, k + dk), LatticeValue(i + 1, j + dj, k + dk), u);
    };
    return Mix(Mix(edge(0, 0), edge(1, 0), v), Mix(edge(0, 1), edge(1, 1), v), w);
}

}  // namespace Math
