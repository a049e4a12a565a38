/*
 * Turns a camera's pose and lens into matrices, planes and points. Everything is in eye space,
 * which keeps the world's axes, so the rotation has to be undone before the lens applies and no
 * translation is needed.
 */
#include "engine/render/frame/View.h"

#include <algorithm>

Mat4 View::EyeToClip() const {
    const Mat4 lens =
        orthographic
            ? Mat4::Orthographic(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip)
            : Mat4::Perspective(2 * std::atan(halfSize.y) * Math::RadToDeg, halfSize.x / halfSize.y, nearClip, farClip);
    return lens * Mat4::From(Affine::TRS({}, rotation.Inverse()));
}

// A point is inside when -w <= x <= w, so w + x and w - x are themselves planes, though not of
// unit length.
Frustum View::Planes() const {
    const Mat4 toClip = EyeToClip();
    const Vec4 x = toClip.Row(0), y = toClip.Row(1), w = toClip.Row(3);
    const Vec3 forward = rotation * Vec3::Forward;
    return {w + x, w - x, w + y, w - y, Vec4{forward, -nearClip}, Vec4{-forward, farClip}};
}

Vec3 View::PointAt(Vec2 clip, float distance) const {
    return rotation * Vec3{clip * halfSize * (orthographic ? 1 : distance), distance};
}

Vec3 View::Project(Vec3 point) const {
    constexpr float LeastDistance = 1e-6f;
    const Vec3 local = rotation.Inverse() * point;
    // The sign is kept, so a point behind the camera gets a negative distance that PointAt can
    // turn back.
    const float divisor = orthographic ? 1 : Math::Sign(local.z) * std::max(std::abs(local.z), LeastDistance);
    return {local.XY() / halfSize / divisor, local.z};
}

// Tests one plane at a time, by the box's innermost point. A box outside the view but not wholly
// beyond a single plane still counts as touching.
bool Touches(const Frustum& frustum, const Bounds& box, const Affine& toEye, Vec3 sweep) {
    if (box.IsEmpty()) return false;
    const Vec3 centre = toEye.Point(box.Center());
    return std::ranges::none_of(frustum, [&](const Vec4& plane) {
        const Vec3 normal = plane.XYZ();
        const Vec3 along{Vec3::Dot(normal, toEye.right), Vec3::Dot(normal, toEye.up), Vec3::Dot(normal, toEye.forward)};
        const float innermost = Vec3::Dot(normal, centre) + plane.w + Vec3::Dot(along.Abs(), box.Extents());
        return innermost < 0 && Vec3::Dot(normal, sweep) <= 0;
    });
}

// Bits 0, 1 and 2 of the index pick the maximum of x, y and z: corner 5 is max x, min y, max z.
// Face lists elsewhere rely on this.
std::array<Vec3, 8> CornersOf(const Bounds& box, const Affine& transform) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = transform.Point(
            {(i & 1 ? box.max : box.min).x, (i & 2 ? box.max : box.min).y, (i & 4 ? box.max : box.min).z});
    }
    return corners;
}
