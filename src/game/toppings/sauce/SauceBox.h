/*
 * Supplies the shared dispenser box with the sauce catalogue, its reward placement and its
 * analytics name.
 */
#pragma once

#include "game/core/inventory/Sauce.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/toppings/dispensing/DispenserBox.h"

/// The box of sauce jars.
class SauceBox : public DispenserBox {
    ToppingList Catalogue() const override { return CatalogueOf<Inventory::Sauce>(); }
    std::string RewardPlacement() const override { return inventoryRewardDecorator->adRewardName; }
    std::string AnalyticsSource() const override { return "sauce_box"; }
    // Once the advert is watched, the offer's node is switched off.
    void OnRewardWatched() override { adsMediator->Self().SetActive(false); }
};
