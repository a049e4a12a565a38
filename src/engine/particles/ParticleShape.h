#pragma once

#include "engine/math/Rng.h"

/// Where particles are born and which way they set off, in the system's space.
struct ParticleShape {
    enum class Kind { Sphere, Dome, Cone, Ring, Box };
    struct Start {
        Vec3 position, direction;
    };

    /// Inside a ball, outwards. A radius of 0 is a point.
    static ParticleShape Sphere(float radius = 0);
    /// The upper half of a ball, outwards.
    static ParticleShape Dome(float radius = 0);
    /// On a level disc, upwards and fanning out by up to `degrees`.
    static ParticleShape Cone(float degrees, float radius = 0);
    /// On a level circle, outwards and rising by `degrees`.
    static ParticleShape Ring(float radius, float degrees = 0);
    /// Inside a box, upwards.
    static ParticleShape Box(Vec3 size);

    /// The same shape with its up turned to `axis`.
    ParticleShape Toward(Vec3 axis) const;

    /// `spread` (each part in 0..1) chooses the direction: evenly spaced values give a burst without clumps.
    Start Pick(Rng& rng, Vec2 spread) const;

    Kind kind = Kind::Sphere;
    float radius = 0;
    float angle = 0;
    Vec3 size{};
    Quat rotation{};
};
