/*
 * Builds the two projections, column by column; perspective copies z into w for the later divide,
 * while orthographic keeps w at 1.
 */
#include "engine/math/Mat4.h"

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1 / std::tan(verticalDegrees * Math::DegToRad / 2);
    const float depth = far - near;
    // At z = near the third row gives -near and w is near, so depth is -1; at far it is 1.
    return {{{focal / aspect, 0, 0, 0},
             {0, focal, 0, 0},
             {0, 0, (far + near) / depth, 1},
             {0, 0, -2 * far * near / depth, 0}}};
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    const Vec3 size{right - left, top - bottom, far - near};
    const Vec3 offset = -Vec3{right + left, top + bottom, far + near} / size;
    return {{{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {0, 0, 2 / size.z, 0}, {offset, 1}}};
}
