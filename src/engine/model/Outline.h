#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace Shapes {

/// Points in a plane: the profile of a lathe, or the closed border of an extrusion or a sweep.
using Outline = std::vector<Vec2>;

/// An open curve through the points, with `steps` segments between each two.
Outline Smooth(const Outline& points, int steps = 3);
/// A closed curve through the points.
Outline SmoothLoop(const Outline& points, int steps = 3);
/// An open line with each inner corner rounded off.
Outline Rounded(const Outline& points, float radius, int steps = 2);
/// A closed polygon with every corner rounded off.
Outline RoundedLoop(const Outline& points, float radius, int steps = 2);
/// The right half of a border, from top to bottom or back, closed with its mirror image.
Outline Symmetric(const Outline& half);

Outline Oval(float radiusX, float radiusY, int points = 16);
inline Outline Circle(float radius, int points = 16) {
    return Oval(radius, radius, points);
}
Outline RoundedRect(float width, float height, float radius, int steps = 3);
/// One tip points up.
Outline Star(int tips, float outerRadius, float innerRadius);
Outline Heart(float width);
/// Pointed at both ends, from the origin up to `length`.
Outline Leaf(float length, float width);

/// An open curve in space through the points, with `steps` segments between each two.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps);
/// Points of a circle in the xy plane; 0 degrees is +x and 90 is +y.
std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int points = 7);
/// Points winding about the y axis from y = 0 to `height`. With no height it is a flat spiral.
std::vector<Vec3> Helix(float startRadius, float endRadius, float height, float turns, int pointsPerTurn = 10);

}  // namespace Shapes
