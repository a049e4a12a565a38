#pragma once

#include "content/core/backdrops/Theme.h"

/// One cell of counter, in stage space. Its top is at y = 0, and the lane along z = 0 is left free for cooking.
namespace Counters {

/// They differ in which of the three stretches lies in the middle.
constexpr int KitchenVariants = 3;

Shape KitchenTop(const Theme& theme);
/// The ledge along the far edge, and the few things on the cook's side.
Shape KitchenFittings(const Theme& theme);
/// The crockery on the ledge and the food before it, about the middle of their stretch of the far edge.
Shape KitchenStretch(const Theme& theme, int stretch);
Shape OrderTop(const Theme& theme);
Shape OrderProps(const Theme& theme);

}  // namespace Counters
