#pragma once

#include "engine/model/Outline.h"
#include "engine/model/Shape.h"

/// The shapes that models start from: white, and centred on the origin unless points are given.
/// The last argument sets the triangle count; lower it for small things.
namespace Shapes {

/// A box with rounded edges. Detail 1 has 44 triangles, 2 has 92, 3 has 156.
Shape Box(Vec3 size, float radius, int detail = 2);
/// About `sides` squared triangles.
Shape Ellipsoid(Vec3 radii, int sides = 12);
inline Shape Sphere(float radius, int sides = 12) {
    return Ellipsoid({radius, radius, radius}, sides);
}
/// A rod with round ends, between the centres of those ends.
Shape Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
/// Upright, with rims rounded by `bevel`.
Shape Cylinder(float radius, float height, float bevel = 0, int sides = 16);
/// Pointing up, with a softened tip and rim.
Shape Cone(float radius, float height, int sides = 12);
/// Lying flat; `radius` reaches the middle of the ring and `thickness` is the ring's own radius.
Shape Torus(float radius, float thickness, int sides = 20, int ringSides = 8);

/// Turns a profile of (radius, height) points about the y axis. Start at the bottom and go up the outside (then,
/// for a vessel, down the inside). Corners sharper than 50 degrees stay sharp: see `Smooth` and `Rounded`.
Shape Lathe(const Outline& profile, int sides = 20);

/// A round-ended tube along a smooth curve through the points, with `steps` segments between each two.
/// The radii are spread evenly from start to end, however many there are.
Shape Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, int sides = 8, int steps = 3);
Shape Tube(const std::vector<Vec3>& points, float radius, int sides = 8, int steps = 3);
/// Carries a section along a smooth curve, with flat ends. The section's y starts as near to up as it can
/// (to +z on an upright path); the scales are spread evenly from start to end.
Shape Sweep(const Outline& section, const std::vector<Vec3>& points, const std::vector<float>& scales = {1},
            int steps = 3);

/// An outline in the xy plane, `depth` thick along z, with rims rounded by `bevel`.
Shape Extrude(const Outline& outline, float depth, float bevel = 0, int bevelSteps = 2);
/// The same lying flat: the outline's y becomes z.
Shape Slab(const Outline& outline, float height, float bevel = 0, int bevelSteps = 2);
/// A one-sided patch lying at y = 0 and facing up; the outline's y becomes z.
Shape Flat(const Outline& outline);
/// A one-sided sheet from a function of u and v, both 0 to 1. It faces up when u follows x and v follows z.
Shape Sheet(const std::function<Vec3(float, float)>& pointAt, int uSteps, int vSteps);

/// Regions for `Shape::PaintIn` and `Shape::Keep`.
Shape::Region Above(float y);
Shape::Region Below(float y);
/// The side of the plane through `point` that `direction` points to.
Shape::Region Beyond(Vec3 point, Vec3 direction);
Shape::Region Within(Vec3 centre, float radius);
/// An ellipsoid.
Shape::Region Within(Vec3 centre, Vec3 radii);

}  // namespace Shapes
