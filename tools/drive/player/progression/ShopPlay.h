#pragma once

#include "drive/player/Hand.h"

namespace InventoryScreen {
class InventoryTab;
class Item;
}  // namespace InventoryScreen

/// Opens a tab of the shop, scrolls to one of its cells, and taps that cell's label. False when a tap did not get
/// there.
bool TapShopCell(Hand& hand, Ref<InventoryScreen::InventoryTab> tab, Ref<InventoryScreen::Item> cell);
