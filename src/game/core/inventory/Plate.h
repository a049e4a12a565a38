#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A plate to serve on.
class Plate : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("platePrefabSoft", platePrefabSoft);
        data.Field("isOnIdle", _isOnIdle);
    }

    bool isOnIdle() const { return _isOnIdle; }

    SoftLink platePrefabSoft;
    bool _isOnIdle = false;  ///< Stands at the front of the shelf and sets the money boost.
};

}  // namespace Inventory
