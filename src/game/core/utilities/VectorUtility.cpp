/*
 * Offers small geometric helpers for vectors, lines and segments. The segment test first crosses
 * the endless lines and then checks that the crossing lies within both segments. The nearest-point
 * function works by projection and has a short form that drops the extra results.
 */
#include "game/core/utilities/VectorUtility.h"

namespace VectorUtility {
namespace {

/// For a point on the line through the two ends.
bool IsBetween(Vec3 point, Vec3 from, Vec3 to) {
    // Neither end may be farther from the point than the ends are from each other. Squared lengths
    // give the same answer without roots.
    const float sqrLength = (to - from).SqrLength();
    return sqrLength >= (point - from).SqrLength() && sqrLength >= (point - to).SqrLength();
}

}  // namespace

Vec3 Abs(Vec3 vector) {
    return vector.Abs();
}

Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max) {
    return {Math::Clamp(v.x, min.x, max.x), Math::Clamp(v.y, min.y, max.y), Math::Clamp(v.z, min.z, max.z)};
}

bool RayIntersection(Vec3& intersection, Vec3 AOrgin, Vec3 ADirection, Vec3 BOrign, Vec3 BDirection) {
    const Vec3 normal = Vec3::Cross(ADirection, BDirection);
    const Vec3 offset = BOrign - AOrgin;
    // A non-zero dot product means the lines lie in different planes; a zero normal means they are
    // parallel, and would divide by zero below.
    if (!Math::Approximately(Vec3::Dot(offset, normal), 0) || Math::Approximately(normal.SqrLength(), 0)) {
        intersection = Vec3::Zero;
        return false;
    }
    // For A from the origin along (2, 0, 0) and B from (1, -1, 0) along (0, 1, 0), the factor is 2
    // / 4 = 0.5, which gives (1, 0, 0).
    intersection = AOrgin + ADirection * (Vec3::Dot(Vec3::Cross(offset, BDirection), normal) / normal.SqrLength());
    return true;
}

bool LineIntersection(Vec3& intersection, Vec3 A0, Vec3 A1, Vec3 B0, Vec3 B1) {
    if (RayIntersection(intersection, A0, A1 - A0, B0, B1 - B0) && IsBetween(intersection, A0, A1) &&
        IsBetween(intersection, B0, B1)) {
        return true;
    }
    // The endless lines may have crossed outside the segments, so that point must be wiped.
    intersection = Vec3::Zero;
    return false;
}

Vec3 ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1, float& distance, float& normalize) {
    const float length = Vec3::Distance(p0, p1);
    const Vec3 direction = (p1 - p0).Normalized();
    // A projection 3 along a segment of length 2 is held to 2, which answers `p1` and a
    // `normalize` of 1.
    const float along = Math::Clamp(Vec3::Dot(point - p0, direction), 0, length);
    const Vec3 nearest = p0 + direction * along;
    normalize = length > 0 ? along / length : 0;
    distance = Vec3::Distance(nearest, point);
    return nearest;
}

Vec3 ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1) {
    float distance = 0;
    float normalize = 0;
    return ProjectPointLine(point, p0, p1, distance, normalize);
}

}  // namespace VectorUtility
