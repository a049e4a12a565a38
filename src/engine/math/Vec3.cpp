/*
 * Holds the longer vector routines: angles, projection and movement towards a target, which lean
 * on `Normalized` turning a zero vector into zero rather than NaN.
 */
#include "engine/math/Vec3.h"

Vec3 Vec3::AnyPerpendicular() const {
    // A reference almost parallel to this vector would give a cross product near zero, so steep
    // vectors use `Right` instead of `Up`.
    return Cross(*this, std::abs(y) < 0.9f * Length() ? Up : Right).Normalized();
}

float Vec3::Angle(Vec3 from, Vec3 to) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::RadToDeg;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vec3 Vec3::Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(vector, direction);
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 gap = target - current;
    return gap.Length() <= maxDistance ? target : current + gap.Normalized() * maxDistance;
}

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = Math::Max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = (current - target).ClampedLength(maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    // The exact step of a critically damped spring around `current - offset`, so it stays stable
    // for long frames.
    const Vec3 next = current - offset + (offset + drift) * decay;

    const bool overshot = Dot(target - current, next - target) > 0;
    velocity = overshot ? Zero : (velocity - drift * stiffness) * decay;
    return overshot ? target : next;
}
