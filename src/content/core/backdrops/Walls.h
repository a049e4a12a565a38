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

/// What hangs on the left (`side` -1), middle (0) or right (1) stretch of a kitchen wall, about its own middle.
Shape KitchenStretch(const Theme& theme, int variant, int side);
/// A string of flags across the room, high above the counter.
Shape Bunting(const Theme& theme);
/// The round window, lanterns and curtain that frame a customer.
Shape OrderDressing(const Theme& theme);
/// The tiled eaves and the shop sign above them, which only wide shots see.
Shape OrderRoof(const Theme& theme);
/// Closes the room on the right (`side` 1) or the left (-1) of a cell.
Shape End(const Theme& theme, int side);
/// Fairy lights and snowflakes for the wall behind a customer.
Shape NewYearDressing();

}  // namespace Walls
