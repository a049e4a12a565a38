#pragma once

namespace InventoryScreen {
class ItemsView;
}

/// Gives a list the templates that it is built from, and their heights.
void UseShopTemplates(InventoryScreen::ItemsView& view);
