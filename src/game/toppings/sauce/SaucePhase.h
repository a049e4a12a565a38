#pragma once

#include "game/core/order/IOrder.h"
#include "game/toppings/dispensing/ToppingPhase.h"

/// Pouring sauce over the dish. It is its own result.
class SaucePhase : public ToppingPhase, public IOrder {
public:
    bool IsAccount() const override { return false; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Sauce; }
    int GetResult() override;

private:
    void OnStart() override;
};
