#pragma once

#include "game/core/inventory/Item.h"
#include "sdk/MoxKit.h"

/// Reports an item with the number of its kind that are owned at that moment. `place` says where it happened.
namespace ItemAnalytics {

void TrackGain(const Inventory::Item& item, MoxKit::ItemSource source, const std::string& place);
/// For an item that was declined.
void TrackLoss(const Inventory::Item& item, MoxKit::ItemSource source, const std::string& place);

}  // namespace ItemAnalytics
