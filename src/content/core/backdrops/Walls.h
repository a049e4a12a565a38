#pragma once

#include "content/core/backdrops/Theme.h"

/// One cell of the room round the counter, in stage space.
namespace Walls {

constexpr int KitchenVariants = 3;

/// Floor, ceiling, the wall behind the cook, and the bare wall that the cameras face at depth `wallDepth`.
Shape Shell(const Theme& theme, float wallDepth);
Shape KitchenDressing(const Theme& theme, int variant);
/// The round window, lanterns and curtain that frame a customer.
Shape OrderDressing(const Theme& theme);
/// Closes the room on the right (`side` 1) or the left (-1) of a cell.
Shape End(const Theme& theme, int side);
/// Fairy lights and snowflakes for the wall behind a customer.
Shape NewYearDressing();

}  // namespace Walls
