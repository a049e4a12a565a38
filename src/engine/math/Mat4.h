#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Vec4.h"

/// A projective matrix, stored by columns as OpenGL wants it.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// The transform as seen from `viewpoint`, which keeps its numbers small.
    static constexpr Mat4 From(const Affine& a, DVec3 viewpoint = {}) {
        return {{{a.right, 0}, {a.up, 0}, {a.forward, 0}, {(a.origin - viewpoint).ToVec3(), 1}}};
    }
    /// Looks along +z; depth maps to -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Mat4 operator*(const Mat4& b) const {
        return {{*this * b.columns[0], *this * b.columns[1], *this * b.columns[2], *this * b.columns[3]}};
    }
    constexpr Vec4 Row(int i) const { return {columns[0][i], columns[1][i], columns[2][i], columns[3][i]}; }
    const float* Data() const { return &columns[0].x; }
};
