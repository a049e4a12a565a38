#pragma once

#include "game/kitchen/food/PickBox.h"

namespace Inventory {
class SalatFood;
}

namespace Salat {

/// The box of foods to chop.
class FoodBox : public PickBox {
public:
    /// As many as it has slots for.
    void SetFood(const std::vector<Inventory::SalatFood*>& commonFood);
    void SetRewardFood(Inventory::SalatFood& item);
    /// Fixes every fallen slice where it lies.
    void FreezeFood();
    void AddRewardFoodToInventory(const Inventory::SalatFood& rFood);

    /// The slices that all its foods can give.
    int allPotencialSlices = 0;

private:
    void GrantRewardFood() override { AddRewardFoodToInventory(*inventoryRewardFood); }
    void Count(const BoxedFood& added);

    Inventory::SalatFood* inventoryRewardFood = nullptr;
};

}  // namespace Salat
