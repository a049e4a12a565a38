#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"

#include <array>

/// Planes that face inwards, in eye space: the world moved so that the camera is at its origin.
using Frustum = std::array<Vec4, 6>;

/// A camera's pose and lens for one picture.
struct View {
    DVec3 eye;
    Quat rotation;
    bool orthographic = false;
    /// Half the width and height of the view; in perspective, at a distance of 1.
    Vec2 halfSize{1, 1};
    float nearClip = 0.3f;
    float farClip = 1000;

    Mat4 EyeToClip() const;
    Frustum Planes() const;
    /// The place in eye space that shows at `clip` (each -1..1), at a distance along the view.
    Vec3 PointAt(Vec2 clip, float distance) const;
    /// The inverse of `PointAt`: x and y in -1..1, and the distance.
    Vec3 Project(Vec3 point) const;
    /// The same transform, but into eye space.
    Affine ToEye(const Affine& toWorld) const {
        return {toWorld.right, toWorld.up, toWorld.forward, toWorld.origin - eye};
    }
};

/// False when the box lies wholly outside, and would stay outside however far it moved along `sweep`.
bool Touches(const Frustum& frustum, const Bounds& box, const Affine& toEye, Vec3 sweep = Vec3::Zero);

std::array<Vec3, 8> CornersOf(const Bounds& box, const Affine& transform);
