#pragma once

#include "game/core/inventory/Item.h"

namespace Inventory {

/// A knife, with its model for each mini-game that cuts.
class Knife : public Item {
public:
    void Read(const DataReader& data) override {
        Item::Read(data);
        data.Field("cutPhasePrefabSoft", cutPhasePrefabSoft);
        data.Field("fishSlicingPhasePrefabSoft", fishSlicingPhasePrefabSoft);
        data.Field("fishCleaningPhasePrefabSoft", fishCleaningPhasePrefabSoft);
        data.Field("fishCutPrefabSoft", fishCutPrefabSoft);
        data.Field("foodCutPrefabSoft", foodCutPrefabSoft);
    }

    SoftLink cutPhasePrefabSoft;           ///< Cutting the roll.
    SoftLink fishSlicingPhasePrefabSoft;   ///< Slicing slabs.
    SoftLink fishCleaningPhasePrefabSoft;  ///< Scraping scales.
    SoftLink fishCutPrefabSoft;            ///< Cutting fillets.
    SoftLink foodCutPrefabSoft;            ///< Chopping salad.
};

}  // namespace Inventory
