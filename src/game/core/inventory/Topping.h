#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// What shakers and sauce jars have in common. It is no kind of its own.
class Topping : public Item {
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
