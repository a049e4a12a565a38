#pragma once

#include "content/core/backdrops/Theme.h"

/// One cell of counter, in stage space. Its top is at y = 0, and the lane along z = 0 is left free for cooking.
namespace Counters {

constexpr int KitchenVariants = 3;

Shape KitchenTop(const Theme& theme);
/// What stands along the edges of a kitchen cell.
Shape KitchenProps(const Theme& theme, int variant);
Shape OrderTop(const Theme& theme);
Shape OrderProps(const Theme& theme);

}  // namespace Counters
