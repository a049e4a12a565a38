#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/particles/ParticleShape.h"

/// A number that each particle draws from between two ends.
struct ParticleRange {
    constexpr ParticleRange(double value = 0) : ParticleRange(value, value) {}
    constexpr ParticleRange(double min, double max) : min(float(min)), max(float(max)) {}

    float Pick(Rng& rng) const { return rng.Range(min, max); }

    float min, max;
};

struct ParticleBurst {
    float time = 0;  ///< Seconds into each run of the system.
    int count = 10;
};

enum class ParticleSpace {
    Local,  ///< Particles move with the node.
    World,  ///< Particles stay behind when the node moves.
};

enum class ParticleFacing {
    Billboard,  ///< Towards the camera.
    Stretched,  ///< Towards the camera, with the sprite's top along the velocity.
    Flat,       ///< Lying in the node's xz plane.
};

/// How a particle system behaves. Lengths are in the node's units, so scaling the node scales the whole effect;
/// times are in seconds and angles in degrees. Any of it may be changed while the system plays.
struct ParticleSettings {
    float duration = 1;  ///< Of one run of emission.
    float startDelay = 0;
    bool loop = false;
    bool prewarm = false;  ///< A looping system starts as if it had long been running.
    bool playOnEnable = true;
    bool destroyWhenDone = false;  ///< Destroys the node once it and the systems below it have played out.
    bool realTime = false;         ///< Ignores the time scale.
    ParticleSpace space = ParticleSpace::Local;

    bool emission = true;        ///< Off, the system runs on but nothing is born save by `Emit`.
    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each unit the node travels.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    ParticleShape shape;

    ParticleRange startLifetime = 1;
    ParticleRange startSpeed = 0;  ///< Along the shape's direction.
    Vec3 startVelocity;            ///< Added to that.
    ParticleRange startSize = 1;   ///< The sprite's width.
    ParticleRange startRotation = 0;
    Color startColor;
    std::vector<Color> tints;  ///< Each particle multiplies the start colour by one of these.

    float gravity = 0;          ///< Down the world's y; negative rises.
    float drag = 0;             ///< The rate at which speed is lost, per second.
    ParticleRange spin = 0;     ///< Degrees a second.
    ParticleRange flutter = 0;  ///< Degrees a second of flipping over, like paper.
    float sway = 0;             ///< How far particles wander from side to side.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    ParticleFacing facing = ParticleFacing::Billboard;
    float aspect = 1;   ///< Height over width.
    float stretch = 0;  ///< A stretched particle is longer by the way it goes in this many seconds.
    /// Draws sprites this much nearer the camera, so that they do not cut into what they lie on.
    float cameraOffset = 0;
};
