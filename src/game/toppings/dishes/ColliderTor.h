#pragma once

#include "engine/Core.h"

/// Builds a closed ring of capsule colliders, such as the rim of a plate.
class ColliderTor : public Component {
public:
    /// Makes the child "Colliders", in place of any earlier one.
    void Generate();

    Vec3 axis = Vec3::Forward;
    float radius = 0.5f;
    /// The radius of each capsule.
    float thickness = 0.2f;
    int countSegments = 8;
};
