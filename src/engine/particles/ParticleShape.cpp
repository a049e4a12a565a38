/*
 * Works out where a particle starts and which way it flies. The factories set only the fields that
 * their kind reads, and `Toward` replaces the turn. `Pick` finds the start as if the shape stood
 * upright, then turns position and direction by the same `rotation`, so the cases for each kind
 * can ignore it.
 */
#include "engine/particles/ParticleShape.h"

namespace {

Vec3 Level(Vec2 point) {
    return {point.x, 0, point.y};
}

ParticleShape::Start PickUpright(const ParticleShape& shape, Rng& rng, Vec2 spread) {
    switch (shape.kind) {
        case ParticleShape::Kind::Sphere:
        case ParticleShape::Kind::Dome: {
            // Even steps of `spread.y` are even steps along z, which covers the sphere evenly: 0.5
            // gives depth 0, the widest circle.
            const float depth = 1 - 2 * spread.y;
            Vec3 direction{Vec2::Polar(spread.x * 360, std::sqrt(1 - depth * depth)), depth};
            if (shape.kind == ParticleShape::Kind::Dome) direction.y = std::abs(direction.y);
            // The cube root fills the volume evenly instead of crowding the centre: a draw of
            // 0.125 lands at half the radius.
            return {direction * (shape.radius * std::cbrt(rng.Value())), direction};
        }
        case ParticleShape::Kind::Cone: {
            const Vec2 spot = Vec2::Polar(spread.x * 360, std::sqrt(spread.y));
            // The tilt grows from the middle to the rim: a `spread.y` of 0.25 gives length 0.5, so
            // half of `angle`. `spot` is still unscaled here, so a cone of radius 0 fans out too.
            const float tilt = shape.angle * spot.Length();
            return {Level(spot) * shape.radius,
                    Level(spot.Normalized()) * Math::SinDeg(tilt) + Vec3::Up * Math::CosDeg(tilt)};
        }
        case ParticleShape::Kind::Ring: {
            const Vec3 outwards = Level(Vec2::Polar(spread.x * 360));
            return {outwards * shape.radius,
                    outwards * Math::CosDeg(shape.angle) + Vec3::Up * Math::SinDeg(shape.angle)};
        }
        case ParticleShape::Kind::Box:
            return {shape.size * (Vec3{rng.Value(), rng.Value(), rng.Value()} - Vec3::All(0.5f)), Vec3::Up};
    }
    return {};
}

}  // namespace

ParticleShape ParticleShape::Sphere(float radius) {
    return {.kind = Kind::Sphere, .radius = radius};
}

ParticleShape ParticleShape::Dome(float radius) {
    return {.kind = Kind::Dome, .radius = radius};
}

ParticleShape ParticleShape::Cone(float degrees, float radius) {
    return {.kind = Kind::Cone, .radius = radius, .angle = degrees};
}

ParticleShape ParticleShape::Ring(float radius, float degrees) {
    return {.kind = Kind::Ring, .radius = radius, .angle = degrees};
}

ParticleShape ParticleShape::Box(Vec3 size) {
    return {.kind = Kind::Box, .size = size};
}

ParticleShape ParticleShape::Toward(Vec3 axis) const {
    ParticleShape turned = *this;
    turned.rotation = Quat::FromTo(Vec3::Up, axis);
    return turned;
}

ParticleShape::Start ParticleShape::Pick(Rng& rng, Vec2 spread) const {
    const Start start = PickUpright(*this, rng, spread);
    return {rotation * start.position, rotation * start.direction};
}
