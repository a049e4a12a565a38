/*
 * Adds one soft link to the common item fields, read after them from the same entry.
 */
#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A grater.
class Grater : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("graterPrefabSoft", graterPrefabSoft);
    }

    SoftLink graterPrefabSoft;
};

}  // namespace Inventory
