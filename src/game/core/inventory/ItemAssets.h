#pragma once

#include "game/core/inventory/Item.h"

/// The authored items of `data/items`, which last for the whole run. Play asks `Database` instead.
namespace ItemAssets {

/// Reads every file; faults are logged. Call it once in a run.
void Load();
/// Sorted by name: which item is selected and which gift is offered depend on this order.
std::vector<Inventory::Item*> All();
/// Null when there is none.
Inventory::Item* Find(const std::string& name);

}  // namespace ItemAssets
