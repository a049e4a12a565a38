#pragma once

#include "game/core/inventory/Decorator.h"
#include "game/toppings/dispensing/ToppingPhaseData.h"

/// The descriptor of the decorating phase.
class DecorationPhaseData : public ToppingPhaseData {
public:
    void Read(const DataReader& data) override { ReadItems<Inventory::Decorator>(data); }
};
