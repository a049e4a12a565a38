#pragma once

#include "engine/math/Bounds.h"

/// Tests of a point against the box of something that lies along z. Width is never tested.
namespace SheetBox {

/// Strictly within its length, and not above its top.
inline bool Holds(const Bounds& box, Vec3 point) {
    return box.min.z < point.z && point.z < box.max.z && point.y <= box.max.y;
}

/// From 0 at its start to 1 at its end.
inline float Along(const Bounds& box, Vec3 point) {
    return Math::InverseLerp(box.min.z, box.max.z, point.z);
}

}  // namespace SheetBox
