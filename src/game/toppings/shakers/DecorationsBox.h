/*
 * Supplies the shared dispenser box with the decorator catalogue, a fixed reward placement and the
 * name used for analytics.
 */
#pragma once

#include "game/core/inventory/Decorator.h"
#include "game/toppings/dispensing/DispenserBox.h"

/// The box of shakers.
class DecorationsBox : public DispenserBox {
    ToppingList Catalogue() const override { return CatalogueOf<Inventory::Decorator>(); }
    std::string RewardPlacement() const override { return "ad_rewarded_item_decorations"; }
    std::string AnalyticsSource() const override { return "decorations_box"; }
};
