#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A plain present.
class Present : public Item {};

}  // namespace Inventory
