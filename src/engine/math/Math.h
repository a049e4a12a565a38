#pragma once

#include <cmath>

/// Scalar helpers. Angles are in degrees throughout the engine, except for `std::sin` and its kin.
namespace Math {

constexpr float Pi = 3.14159265358979f;
constexpr float Tau = 2 * Pi;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;
constexpr float Infinity = HUGE_VALF;

constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
/// Blends numbers, vectors or colours, and goes past the ends when `t` does.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Blends with `t` clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return Mix(from, to, Clamp01(t));
}
/// Where `value` lies between the ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 0 at `from`, 1 at `to`, with a soft start and end.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    return gap * Sign(gap) <= maxDelta ? target : current + Sign(gap) * maxDelta;
}
inline float SinDeg(float degrees) {
    return std::sin(degrees * DegToRad);
}
inline float CosDeg(float degrees) {
    return std::cos(degrees * DegToRad);
}
/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
/// Goes up to `length` and down again.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}
/// The shortest turn from one angle to the other, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}
/// Equal within a relative tolerance, so nothing but zero is approximately zero.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * Max(std::abs(a), std::abs(b));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

/// Follows `target` like a critically damped spring that needs about `smoothTime` seconds. Keep `velocity` between
/// calls. A `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// Smooth, repeatable noise in about -1..1, with features one unit apart.
float Noise(float x, float y = 0, float z = 0);

}  // namespace Math
