/*
 * Fills the box with foods and adds up how many slices they can give, which later sets the length
 * of the progress bar. After the chopping it fixes the fallen slices of all its foods, and it
 * passes a won reward food on to the inventory.
 */
#include "game/kitchen/salad/SalatFoodBox.h"

#include "game/core/inventory/SalatFood.h"
#include "game/kitchen/food/FoodCatalogue.h"
#include "game/kitchen/salad/SalatFood.h"

namespace Salat {

void FoodBox::SetFood(const std::vector<Inventory::SalatFood*>& commonFood) {
    for (const Inventory::SalatFood* item : commonFood) {
        // A food that finds no free slot is left out of the slice total too.
        if (HasFreeSlot()) Count(PutCommonFood(item->foodPrefabSoft));
    }
}

void FoodBox::SetRewardFood(Inventory::SalatFood& item) {
    // Kept for GrantRewardFood, which dereferences it, so this method must run before any grant.
    inventoryRewardFood = &item;
    Count(PutRewardFood(item.foodPrefabSoft, "food_salate_reward", item.adRewardName));
}

void FoodBox::Count(const BoxedFood& added) {
    // Only whole slices count: a length of 1.1 at 0.25 a slice adds 4.
    allPotencialSlices += added.Self().Require<Food>().PotentialSlices();
}

void FoodBox::FreezeFood() {
    for (const Ref<Node>& each : food) each->Require<Food>().FreezeParts();
    if (rewardFood) rewardFood->Require<Food>().FreezeParts();
}

void FoodBox::AddRewardFoodToInventory(const Inventory::SalatFood& rFood) {
    if (rFood.isBonusLevelFood) return;
    const auto catalogue = Database::Instance().GetItemsByType<Inventory::SalatFood>();
    // Counted before the grant, so it describes the catalogue as it stood until then.
    const auto onOffer = std::ranges::count_if(catalogue, FoodCatalogue::IsOnOffer<Inventory::SalatFood>);
    FoodCatalogue::Grant(rFood, onOffer, "salat_food_box");
}

}  // namespace Salat
