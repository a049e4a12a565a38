#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A food to chop.
class SalatFood : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("foodPrefabSoft", foodPrefabSoft);
        data.Field("isRewardFood", isRewardFood);
        data.Field("isBonusLevelFood", isBonusLevelFood);
    }

    SoftLink foodPrefabSoft;
    bool isRewardFood = false;      ///< May be offered for an advert in the food box.
    bool isBonusLevelFood = false;  ///< Kept for bonus levels.
};

}  // namespace Inventory
