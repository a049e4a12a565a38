#pragma once

#include "game/core/inventory/Sauce.h"
#include "game/toppings/dispensing/ToppingPhaseData.h"

/// The descriptor of the sauce phase.
class SaucePhaseData : public ToppingPhaseData {
public:
    void Read(const DataReader& data) override { ReadItems<Inventory::Sauce>(data); }
};
