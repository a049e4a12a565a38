#pragma once

#include "game/core/order/OrderMediator.h"

/// Pouring the soup cannot go wrong, and does not count in the order's average.
class KettleOrder : public Component, public IOrder {
public:
    bool IsAccount() const override { return false; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Kettle; }
    int GetResult() override { return 100; }

private:
    void OnStart() override { OrderMediator::Add(*this); }
};
