/*
 * Inverts transforms, with a fallback for axes that a zero scale has flattened.
 */
#include "engine/math/Affine.h"

namespace {

Vec3 Reciprocal(Vec3 axis) {
    // An axis of length 2 becomes one of length 0.5 in the same direction, which undoes the scale.
    return axis.SqrLength() > 1e-20f ? axis / axis.SqrLength() : Vec3::Zero;
}

}  // namespace

DVec3 Affine::InversePrecisePoint(DVec3 p) const {
    Affine inverse = Inverse();
    inverse.origin = {};
    const DVec3 estimate = inverse.PrecisePoint(p - origin);
    // The inverse axes are single precision, which shows far from the origin; one refinement removes that.
    return estimate + inverse.PrecisePoint(p - PrecisePoint(estimate));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    const bool flat = std::abs(determinant) < 1e-25f;
    const Vec3 a = flat ? Reciprocal(right) : Vec3::Cross(up, forward) / determinant;
    const Vec3 b = flat ? Reciprocal(up) : Vec3::Cross(forward, right) / determinant;
    const Vec3 c = flat ? Reciprocal(forward) : Vec3::Cross(right, up) / determinant;

    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // The inverse's origin is still zero here, so this only turns and scales the old origin before
    // negating it.
    inverse.origin = inverse.PrecisePoint(origin) * -1;
    return inverse;
}
