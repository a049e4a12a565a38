#pragma once

#include "engine/model/Shape.h"

/// The models of what stands on a track. Each rests on y = 0 unless it says otherwise.
namespace HazardShapes {

constexpr float SawRadius = 2.3f;
constexpr float PendulumHeight = 5.4f;

/// Drawing pins, point up.
Shape RedPin();
Shape BluePin();
/// Faces +z.
Shape Cockroach();
Shape FlatCockroach();
/// Centred on its axle, which lies along z.
Shape SawBlade();
Shape SawSlot();
Shape Gate();
Shape PendulumStand();
/// Hangs from the origin.
Shape PendulumBlade();
/// Faces -z.
Shape WarningPost();
Shape WarningLamp();

}  // namespace HazardShapes
