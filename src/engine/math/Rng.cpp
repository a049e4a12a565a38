/*
 * Steps a 64-bit counter and scrambles it into random bits, then shapes those into points and
 * turns spread evenly by area, volume or direction.
 */
#include "engine/math/Rng.h"

#include "engine/base/RunStatic.h"

uint32_t Rng::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return uint32_t((bits ^ bits >> 31) >> 32);
}

Vec2 Rng::InCircle() {
    const float angle = Range(0, 360);
    // Without the square root, points would crowd the centre: a quarter of them should fall within
    // half the radius.
    return Vec2::Polar(angle, std::sqrt(Value()));
}

Vec3 Rng::OnSphere() {
    const float z = Range(-1, 1);
    return {Vec2::Polar(Range(0, 360), std::sqrt(1 - z * z)), z};
}

Vec3 Rng::InSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Quat Rng::Rotation() {
    const Quat aim = Quat::FromTo(Vec3::Up, OnSphere());
    return aim * Quat::Euler(0, Range(0, 360), 0);
}

Rng& Random() {
    static Rng& source = RunStatic<Rng>();
    return source;
}
