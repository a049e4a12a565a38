#pragma once

#include "engine/Core.h"
#include "game/core/order/IOrder.h"

/// The cut cannot go wrong, so it stays out of the order's average.
class CuttingOrder : public Component, public IOrder {
public:
    bool IsAccount() const override { return false; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Cutting; }
    int GetResult() override { return 100; }
};
