#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// The items that every player owns from the first start.
struct StarterPack {
    std::vector<Item*> items;
};

}  // namespace Inventory
