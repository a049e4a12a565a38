#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A way of dressing dishes, unlocked by progress.
class Mechanic : public Item {};

}  // namespace Inventory
