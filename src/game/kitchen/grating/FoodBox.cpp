#include "game/kitchen/grating/FoodBox.h"

#include "game/core/inventory/DrapedFood.h"
#include "game/customers/reactions/DishMainEffect.h"
#include "game/kitchen/food/BoxedFood.h"
#include "game/kitchen/food/FoodCatalogue.h"

namespace {

constexpr int CommonEffectOrder = 1, RewardEffectOrder = 2;

void RankEffect(const BoxedFood& food, int order) {
    if (food.DishMainEffe()) food.DishMainEffe()->SetOrder(order);
}

}  // namespace

void FoodBox::SetFood(const std::vector<Inventory::DrapedFood*>& commonFood) {
    for (const Inventory::DrapedFood* item : commonFood) {
        if (HasFreeSlot()) RankEffect(PutCommonFood(item->foodPrefabSoft), CommonEffectOrder);
    }
}

void FoodBox::SetRewardFood(Inventory::DrapedFood& item) {
    inventoryRewardFood = &item;
    RankEffect(PutRewardFood(item.foodPrefabSoft, "ad_rewarded_item_rubbing_food", item.adRewardName),
               RewardEffectOrder);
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
    if (!rFood.isBonusLevelFood) FoodCatalogue::Grant(rFood, onOffer, "food_box");
}
