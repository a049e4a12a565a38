#pragma once

#include "engine/math/Vec3.h"

namespace VectorUtility {

Vec3 Abs(Vec3 vector);
Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max);

/// Where two endless lines cross. False, with a zero `intersection`, when they are parallel or not in one plane;
/// the plane test has no slack, so flatten the lines first.
bool RayIntersection(Vec3& intersection, Vec3 AOrgin, Vec3 ADirection, Vec3 BOrign, Vec3 BDirection);
/// Where the segments A0-A1 and B0-B1 cross. False, with a zero `intersection`, when they do not.
bool LineIntersection(Vec3& intersection, Vec3 A0, Vec3 A1, Vec3 B0, Vec3 B1);

/// The point of the segment p0-p1 nearest to `point`. `normalize` is its place along the segment, 0 to 1 (0 when
/// the segment has no length).
Vec3 ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1, float& distance, float& normalize);
Vec3 ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1);

}  // namespace VectorUtility
