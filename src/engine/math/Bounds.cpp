/*
 * Tests a ray against a box one axis at a time, and refits a box after an affine transform.
 */
#include "engine/math/Bounds.h"

std::optional<float> Bounds::HitBy(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    float enter = 0, leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis], toMax = max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray that runs along this pair of faces can only miss by starting outside them;
        // dividing by its zero speed could give NaN.
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enter = Math::Max(enter, Math::Min(toMin / speed, toMax / speed));
        leave = Math::Min(leave, Math::Max(toMin / speed, toMax / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Affine& transform) const {
    // Size and Center are zero for an empty box, so it would otherwise turn into a point.
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    const Vec3 reach = transform.right.Abs() * size.x + transform.up.Abs() * size.y + transform.forward.Abs() * size.z;
    return FromCenter(transform.Point(Center()), reach);
}
