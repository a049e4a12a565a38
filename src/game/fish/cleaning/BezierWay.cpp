/*
 * Moves nodes along quadratic curves while they spin. FollowWay stores a process with its measured
 * length and a random spin, and OnUpdate advances it until it passes the end or its node is gone.
 * Finished nodes are only forgotten, not destroyed, so that is left to whoever handed them over.
 */
#include "game/fish/cleaning/BezierWay.h"

namespace {

constexpr int LengthSamples = 20;
constexpr float SpinDegrees = 60;

Vec3 PointAt(Vec3 point1, Vec3 point2, Vec3 point3, float t) {
    // Mixing the two mixes gives the quadratic curve: at t 0.5 the result is a quarter of point1,
    // half of point2 and a quarter of point3.
    return Math::Mix(Math::Mix(point1, point2, t), Math::Mix(point2, point3, t), t);
}

}  // namespace

void BezierWay::FollowWay(Node& transform, Vec3 point1, Vec3 point2, Vec3 point3, float speed) {
    bezierProcesses.push_back({.transform = transform,
                               .point1 = point1,
                               .point2 = point2,
                               .point3 = point3,
                               .speed = speed,
                               .lenght = GetLenght(point1, point2, point3),
                               .angle = Random().OnSphere() * SpinDegrees});
}

float BezierWay::GetLenght(Vec3 point1, Vec3 point2, Vec3 point3) {
    float length = 0;
    Vec2 previous = point1.XY();
    // The last sample is 19 of 20, at t 0.95. A straight, evenly spaced course of 10 units
    // therefore measures 9.5.
    for (int i = 1; i < LengthSamples; ++i) {
        const Vec2 point = PointAt(point1, point2, point3, float(i) / LengthSamples).XY();
        length += Vec2::Distance(std::exchange(previous, point), point);
    }
    return length;
}

void BezierWay::OnUpdate() {
    for (BezierProcess& process : bezierProcesses) {
        if (!process.transform) continue;
        Node& node = *process.transform;
        node.SetPosition(PointAt(process.point1, process.point2, process.point3, process.t));
        node.SetEuler(node.Euler() + process.angle * Time::Delta());
        // Distance grows at an even rate, and so does t, but the node's real speed varies with the
        // curve's shape. With a length of 20 and a speed of 5, t passes 1 after about four
        // seconds.
        process.t = process.distance / process.lenght;
        process.distance += process.speed * Time::Delta();
    }
    std::erase_if(bezierProcesses, [](const BezierProcess& process) { return !process.transform || process.t > 1; });
}
