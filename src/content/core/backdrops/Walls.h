#pragma once

#include "content/core/backdrops/Theme.h"

/// One cell of the room round the counter, in stage space.
namespace Walls {

constexpr int KitchenVariants = 3;

// The room's large surfaces are meshes of their own, so that those out of sight cost nothing.

/// Tiles between two depths.
Shape Floor(const Theme& theme, float near, float far);
Shape Ceiling(const Theme& theme);
/// The bare wall that the cameras face. One nearer than the kitchen's has cheeks that lead back to that.
Shape Facing(const Theme& theme, float depth);
/// The wall behind the cook.
Shape Rear(const Theme& theme);

Shape KitchenDressing(const Theme& theme, int variant);
/// The round window, lanterns and curtain that frame a customer.
Shape OrderDressing(const Theme& theme);
/// Closes the room on the right (`side` 1) or the left (-1) of a cell.
Shape End(const Theme& theme, int side);
/// Fairy lights and snowflakes for the wall behind a customer.
Shape NewYearDressing();

}  // namespace Walls
