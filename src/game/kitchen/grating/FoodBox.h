#pragma once

#include "game/kitchen/food/PickBox.h"

namespace Inventory {
class DrapedFood;
class Grater;
}  // namespace Inventory

/// The box of foods to grate.
class FoodBox : public PickBox {
public:
    /// As many as it has slots for.
    void SetFood(const std::vector<Inventory::DrapedFood*>& commonFood);
    void SetRewardFood(Inventory::DrapedFood& item);
    void AddRewardFoodToInventory(const Inventory::DrapedFood& rFood);
    bool WorksWithGrater(const Inventory::DrapedFood* item) const;

    /// The grater of the phase.
    Inventory::Grater* graterPrefab = nullptr;

private:
    void GrantRewardFood() override { AddRewardFoodToInventory(*inventoryRewardFood); }

    Inventory::DrapedFood* inventoryRewardFood = nullptr;
};
