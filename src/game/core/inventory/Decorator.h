#pragma once

#include "game/core/inventory/Topping.h"

namespace Inventory {

/// A shaker of toppings.
class Decorator : public Topping {};

}  // namespace Inventory
