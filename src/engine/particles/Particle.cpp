/*
 * Computes where a particle is and how fast it moves directly from its age, under steady
 * acceleration and a drag proportional to speed.
 */
#include "engine/particles/Particle.h"

namespace {

/// Less drag than this is none, since the formulas divide by it.
constexpr float LeastDrag = 0.02f;
/// In radians a second.
constexpr float SwayRate = 4;
constexpr float SwayOnsetSeconds = 0.4f;

}  // namespace

Vec3 Particle::Position(float drag, float sway) const {
    // With drag 1 at age 1, velocity counts for 0.63 and acceleration for 0.37, against 1 and 0.5
    // without drag.
    const float coasted = drag < LeastDrag ? age : -std::expm1(-drag * age) / drag;
    const float fallen = drag < LeastDrag ? age * age / 2 : (age - coasted) / drag;
    const Vec3 position = start + velocity * coasted + acceleration * fallen;
    if (sway == 0) return position;

    const float phase = age * SwayRate + variation * Math::Tau;
    const Vec3 wander{std::sin(phase), 0, std::cos(phase * 0.7f)};
    // The wander is not zero at age 0, so it is eased in to let the flight begin at `start`.
    return position + wander * (sway * scale * Math::SmoothStep(0, SwayOnsetSeconds, age));
}

Vec3 Particle::Velocity(float drag) const {
    if (drag < LeastDrag) return velocity + acceleration * age;
    const float kept = std::exp(-drag * age);
    return velocity * kept + acceleration * ((1 - kept) / drag);
}
