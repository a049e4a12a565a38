#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A shaker of toppings.
class Decorator : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("decoratorPrefabSoft", decoratorPrefabSoft);
        data.Field("isRewardDecorator", isRewardDecorator);
        data.Field("isBonusLevelDecorator", isBonusLevelDecorator);
    }

    SoftLink decoratorPrefabSoft;
    bool isRewardDecorator = false;      ///< May be offered for an advert in the box.
    bool isBonusLevelDecorator = false;  ///< Kept for bonus levels.
};

}  // namespace Inventory
