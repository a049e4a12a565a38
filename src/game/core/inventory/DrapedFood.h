#pragma once

#include "game/core/inventory/Grater.h"

namespace Inventory {

/// A food to grate.
class DrapedFood : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("foodPrefabSoft", foodPrefabSoft);
        data.Field("isRewardFood", isRewardFood);
        data.Field("isBonusLevelFood", isBonusLevelFood);
        data.Field("withGratersWorks", withGratersWorks);
    }

    SoftLink foodPrefabSoft;
    bool isRewardFood = false;      ///< May be offered for an advert in the food box.
    bool isBonusLevelFood = false;  ///< Kept for bonus levels.
    std::vector<Grater*> withGratersWorks;
};

}  // namespace Inventory
