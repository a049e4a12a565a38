/*
 * Turns points or anchors into a smooth curve and answers questions about it by distance
 * travelled. Each pair of anchors makes a cubic piece, which AddPiece flattens into samples with
 * point, direction and running distance. Lookups blend between two neighbouring samples, so the
 * curve itself is not needed again after building.
 */
#include "engine/math/BezierPath.h"

#include <algorithm>

namespace {

constexpr int SamplesPerPiece = 32;
/// A handle's length as a share of the way to the neighbouring point; this one makes four points a near circle.
constexpr float HandleShare = 0.39f;

struct Cubic {
    Vec3 a, b, c, d;

    Vec3 Point(float t) const {
        const float s = 1 - t;
        return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
    }
    Vec3 Direction(float t) const {
        // Just inside the ends, where a handle of no length would give no direction.
        t = Math::Clamp(t, 1e-4f, 1 - 1e-4f);
        const float s = 1 - t;
        // The derivative without its constant factor of 3, which normalizing would remove anyway.
        return ((b - a) * (s * s) + (c - b) * (2 * s * t) + (d - c) * (t * t)).Normalized();
    }
};

BezierPath::Anchor SmoothAnchor(Vec3 previous, Vec3 point, Vec3 next) {
    const Vec3 arriving = point - previous;
    const Vec3 leaving = next - point;
    // Points half way between the directions of arriving and leaving, so the curve passes without
    // a kink. Each side scales with its own neighbour: distances of 10 and 20 give handles of 3.9
    // and 7.8.
    const Vec3 handle = (arriving.Normalized() + leaving.Normalized()).Normalized() * HandleShare;
    return {point, -handle * arriving.Length(), handle * leaving.Length()};
}

}  // namespace

BezierPath BezierPath::Through(const std::vector<Vec3>& points, bool closed) {
    const int count = int(points.size());
    // Closed paths wrap round, so with 4 points index -1 is the last one. Open paths repeat the
    // end point, which gives its outer handle no length.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Anchor> anchors;
    for (int i = 0; i < count; ++i) anchors.push_back(SmoothAnchor(at(i - 1), at(i), at(i + 1)));
    return FromAnchors(anchors, closed);
}

BezierPath BezierPath::FromAnchors(const std::vector<Anchor>& anchors, bool closed) {
    BezierPath path;
    path.closed = closed;
    if (anchors.empty()) return path;
    // Relies on a new path already holding one sample. Its direction is filled in by the first
    // piece that has one.
    path.samples.front().point = anchors.front().point;
    for (size_t i = 1; i < anchors.size(); ++i) path.AddPiece(anchors[i - 1], anchors[i]);
    if (closed) path.AddPiece(anchors.back(), anchors.front());
    return path;
}

void BezierPath::AddPiece(const Anchor& from, const Anchor& to) {
    const Cubic cubic{from.point, from.point + from.out, to.point + to.in, to.point};
    // A piece whose points all coincide has no direction and adds no samples.
    if (cubic.Direction(0) == Vec3::Zero) return;
    if (samples.size() == 1) samples.front().direction = cubic.Direction(0);
    for (int i = 1; i <= SamplesPerPiece; ++i) {
        const float t = float(i) / SamplesPerPiece;
        const Vec3 point = cubic.Point(t);
        // Distance adds up along the straight lines between samples, so it falls slightly short of
        // the true curve.
        samples.push_back({point, cubic.Direction(t), Length() + Vec3::Distance(samples.back().point, point)});
    }
}

BezierPath::Sample BezierPath::SampleAt(float distance, EndOfPathInstruction end) const {
    const float length = Length();
    if (length <= 0) return samples.front();

    // Must be worked out before the distance is folded. On a path of length 10, distance 13 is on
    // the way back: it folds to 7, and the direction is turned round.
    const bool returning = end == EndOfPathInstruction::Reverse && Math::Repeat(distance, 2 * length) > length;
    if (end == EndOfPathInstruction::Loop) distance = Math::Repeat(distance, length);
    if (end == EndOfPathInstruction::Reverse) distance = Math::PingPong(distance, length);

    // Leaving the first and last samples out of the search keeps both neighbours inside the list:
    // a distance before the start gives the first two samples, one past the end the last two.
    const auto after =
        std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const Sample& before = *(after - 1);
    const float t = Math::InverseLerp(before.distance, after->distance, distance);
    const Vec3 direction = Vec3::Lerp(before.direction, after->direction, t).Normalized();
    return {Vec3::Lerp(before.point, after->point, t), returning ? -direction : direction, distance};
}

Vec3 BezierPath::PointAt(float distance, EndOfPathInstruction end) const {
    return SampleAt(distance, end).point;
}

Vec3 BezierPath::DirectionAt(float distance, EndOfPathInstruction end) const {
    return SampleAt(distance, end).direction;
}

Quat BezierPath::RotationAt(float distance, EndOfPathInstruction end) const {
    // The extra roll is the right-hand factor, so it turns about the path's own forward axis
    // before the whole is aimed along the path.
    return Quat::LookRotation(DirectionAt(distance, end), up) * Quat::AngleAxis(normalsAngle, Vec3::Forward);
}

float BezierPath::ClosestDistance(Vec3 point) const {
    float closest = 0;
    float smallestGap = Math::Infinity;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample& from = samples[i - 1];
        const Vec3 span = samples[i].point - from.point;
        // Projects the point onto the line between two samples. For a span of (10, 0, 0) and an
        // offset of (3, 4, 0), that is 30 of 100, so t is 0.3 and the squared gap 16.
        const float t = Math::InverseLerp(0, span.SqrLength(), Vec3::Dot(point - from.point, span));
        const float gap = (from.point + span * t - point).SqrLength();
        // On a tie the earlier place along the path is kept.
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        closest = Math::Lerp(from.distance, samples[i].distance, t);
    }
    return closest;
}
