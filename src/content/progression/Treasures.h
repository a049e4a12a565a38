#pragma once

#include "engine/model/Shape.h"

/// The shapes of the rewards. Each faces -z.
namespace Treasures {

/// Upright, with its bow at the top; 3 long and centred.
Shape Key();
/// A cut gem on its point, 2 wide and centred.
Shape Crystal();
/// A plump star with a smile, leaning back to face a camera above it.
Shape StarAward();
/// The open box is 1 wide and centred, and its rim is at `GiftRim`. The lid's origin is the middle of that rim.
constexpr float GiftRim = 0.4f;
Shape GiftBody();
Shape GiftLid();
/// The chest is 14 wide and stands on y 0. Its lid's origin is the hinge, at `ChestHinge`.
constexpr Vec3 ChestHinge{0, 6, 4.6};
Shape ChestBody();
Shape ChestLid();

}  // namespace Treasures
