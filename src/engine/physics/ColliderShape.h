#pragma once

#include <memory>

#include "engine/math/Vec3.h"

class Mesh;

enum class ColliderAxis { X, Y, Z };

/// A collider's geometry in its node's space, before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Convex, Triangles };

    Kind kind = Kind::Box;
    Vec3 center{};
    Vec3 size = Vec3::One;
    float radius = 0.5f;
    /// From end to end along `axis`, a capsule's caps included.
    float height = 1;
    ColliderAxis axis = ColliderAxis::Y;
    std::shared_ptr<const Mesh> mesh{};
};
