#pragma once

#include "game/rolling/hazards/TrackProp.h"

/// What the track's moving blades have in common.
class Blade : public TrackProp {
public:
    /// Throws two cut halves apart.
    static void OnSliceResult(Node& neg, Node& pos);

    /// The part that moves, and the axis that it turns about.
    Ref<Node> root;
    Vec3 axis = Vec3::Forward;
    /// A saw's degrees a step; a swinging knife's radians of phase a second.
    float speed = 1;
};
