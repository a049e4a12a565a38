#pragma once

#include "engine/Core.h"
#include "engine/math/Bounds.h"

/// A piece of rice tube, skinned between the two links at its ends.
class ExtruderShape : public Component {
public:
    /// The size of the link that comes with it.
    Bounds bounds;
    /// How far the nozzle travels for it.
    float lenght = 0;
    /// A follows the newer link and B the older one. The other two are their children.
    Ref<Node> boneA, boneAA, boneB, boneBB;
};
