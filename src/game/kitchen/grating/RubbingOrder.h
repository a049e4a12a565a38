#pragma once

#include "game/core/order/IOrder.h"

/// Scores grating by the level of the decorating bar that was shown last. It does not count in the order's average.
class RubbingOrder : public Component, public IOrder {
public:
    bool IsAccount() const override { return false; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Rubbing; }
    int GetResult() override;

private:
    void OnStart() override;
};
