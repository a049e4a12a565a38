#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A customer.
class Character : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("personPrefabSoft", personPrefabSoft);
        data.Field("customerPrefabSoft", customerPrefabSoft);
        data.Field("withOldVipPanel", withOldVipPanel);
    }

    SoftLink personPrefabSoft;     ///< In the queue; the template is named like the item.
    SoftLink customerPrefabSoft;   ///< Seated in the idle restaurant.
    bool withOldVipPanel = false;  ///< The VIP panel shows no stars for this guest.
};

}  // namespace Inventory
