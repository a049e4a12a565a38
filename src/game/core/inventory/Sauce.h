#pragma once

#include "game/core/inventory/Topping.h"

namespace Inventory {

/// A jar of sauce.
class Sauce : public Topping {};

}  // namespace Inventory
