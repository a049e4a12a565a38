/*
 * Makes rotations from angles, axes and directions, blends them, and reads angles back. A
 * quaternion and its negative are the same rotation, so blending and Angle both allow for the
 * sign. Inverse only negates the vector part, which is right for unit length alone; that is why
 * the builders and blends here normalise their results.
 */
#include "engine/math/Quat.h"

namespace {

Quat Weighted(Quat a, float weightA, Quat b, float weightB) {
    // A negative dot means the blend would go the long way round; negating one side takes the
    // short way.
    if (Quat::Dot(a, b) < 0) weightB = -weightB;
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

float PositiveDegrees(double radians) {
    constexpr float RoundingNoise = 1e-4f;
    const float degrees = float(radians) * Math::RadToDeg;
    // A tiny negative from rounding becomes 0 instead of nearly 360, while -90 becomes 270.
    return degrees < -RoundingNoise ? degrees + 360 : Math::Max(degrees, 0);
}

}  // namespace

Quat Quat::Euler(Vec3 angles) {
    const Vec3 half = angles * (Math::DegToRad / 2);
    const Quat aboutX{std::sin(half.x), 0, 0, std::cos(half.x)};
    const Quat aboutY{0, std::sin(half.y), 0, std::cos(half.y)};
    const Quat aboutZ{0, 0, std::sin(half.z), std::cos(half.z)};
    // The right-hand factor acts first: z, then x, then y. EulerAngles relies on this order.
    return aboutY * aboutX * aboutZ;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 part = axis.Normalized() * Math::SinDeg(degrees / 2);
    return Quat{part.x, part.y, part.z, Math::CosDeg(degrees / 2)}.Normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero) return Identity;
    const Vec3 side = Vec3::Cross(up.Normalized(), forward);
    // With `forward` along `up` there is no sideways axis to build on, so the roll is left to
    // FromTo.
    if (side.SqrLength() < 1e-12f) return FromTo(Vec3::Forward, forward);
    const Vec3 right = side.Normalized();
    return FromAxes(right, Vec3::Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Vec3::Dot(from, to);
    // Opposite directions have a vanishing cross product, and a half turn about any perpendicular
    // axis will do.
    if (cosine < -0.999999f) return AngleAxis(180, from.AnyPerpendicular());
    const Vec3 axis = Vec3::Cross(from, to);
    // Normalising halves the angle: for a right angle, lengths 1 and 1 become 0.707 each, the sine
    // and cosine of 45 degrees.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quat Quat::FromAxes(Vec3 r, Vec3 u, Vec3 f) {
    // Each branch is built round the largest component, which keeps the result precise.
    const float trace = r.x + u.y + f.z;
    // For a rotation the trace is 4 * w * w - 1, so here w is above 0.5 in size and safe to divide
    // by.
    if (trace > 0) return Quat{u.z - f.y, f.x - r.z, r.y - u.x, 1 + trace}.Normalized();
    if (r.x > u.y && r.x > f.z) return Quat{1 + r.x - u.y - f.z, u.x + r.y, f.x + r.z, u.z - f.y}.Normalized();
    if (u.y > f.z) return Quat{u.x + r.y, 1 + u.y - r.x - f.z, f.y + u.z, f.x - r.z}.Normalized();
    return Quat{f.x + r.z, f.y + u.z, 1 + f.z - r.x - u.y, r.y - u.x}.Normalized();
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    t = Math::Clamp01(t);
    return Weighted(a, 1 - t, b, t);
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
    const float cosine = std::abs(Dot(a, b));
    // At a zero angle both sine weights below would vanish, and normalising would give Identity.
    if (cosine > 0.9995f) return Weighted(a, 1 - t, b, t);
    const float angle = std::acos(cosine);
    // The usual division by the sine of the angle is left to the normalising in Weighted.
    return Weighted(a, std::sin((1 - t) * angle), b, std::sin(t * angle));
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Quat::Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // Dropping the sign of w measures the shorter turn, so 270 degrees reads as 90.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * Math::RadToDeg;
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * Vec3::Right, up = *this * Vec3::Up, forward = *this * Vec3::Forward;
    const float level = forward.XZ().Length();
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one and the same turn: call it yaw.
    if (level < 1e-3f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    // Pitch scales both arguments of each atan2 by `level`, which cancels out while it is not
    // close to zero.
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-15f ? Quat{x / length, y / length, z / length, w / length} : Identity;
}
