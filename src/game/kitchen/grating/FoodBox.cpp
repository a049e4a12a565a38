/*
 * Fills the box with foods for one grater, and grants the reward food once its advert has been
 * watched.
 */
#include "game/kitchen/grating/FoodBox.h"

#include "game/core/inventory/DrapedFood.h"
#include "game/kitchen/food/FoodCatalogue.h"

void FoodBox::SetFood(const std::vector<Inventory::DrapedFood*>& commonFood) {
    for (const Inventory::DrapedFood* item : commonFood) {
        // Foods beyond the last free slot are skipped without an error.
        if (HasFreeSlot()) PutCommonFood(item->foodPrefabSoft);
    }
}

void FoodBox::SetRewardFood(Inventory::DrapedFood& item) {
    // Only the pointer is kept, and GrantRewardFood reads it later, so the item must outlive the
    // offer.
    inventoryRewardFood = &item;
    PutRewardFood(item.foodPrefabSoft, "ad_rewarded_item_rubbing_food", item.adRewardName);
}

bool FoodBox::WorksWithGrater(const Inventory::DrapedFood* item) const {
    return std::ranges::find(item->withGratersWorks, graterPrefab) != item->withGratersWorks.end();
}

void FoodBox::AddRewardFoodToInventory(const Inventory::DrapedFood& rFood) {
    size_t onOffer = 0;
    for (const Inventory::DrapedFood* item : Database::Instance().GetItemsByType<Inventory::DrapedFood>()) {
        if (!WorksWithGrater(item)) continue;
        Log::Info("{} - {}", item->name, item->isBonusLevelFood);
        if (FoodCatalogue::IsOnOffer(item)) ++onOffer;
    }
    // Bonus level foods are handed over for this phase but not granted through the catalogue.
    if (!rFood.isBonusLevelFood) FoodCatalogue::Grant(rFood, onOffer, "food_box");
}
