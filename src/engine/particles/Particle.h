#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quat.h"

/// What a particle was born with. Its flight follows from its age alone, so only drawing pays for it.
struct Particle {
    float age = 0;
    float lifetime = 1;
    Vec3 start, velocity, acceleration;
    Quat frame;       ///< The node's rotation at birth, in the space the particle lives in.
    float scale = 1;  ///< The node's scale at birth, likewise.
    float size = 1;
    float rotation = 0, spin = 0, flutter = 0;
    float variation = 0;  ///< 0..1, its own.
    Color color;

    Vec3 Position(float drag, float sway) const;
    Vec3 Velocity(float drag) const;
};
