#pragma once

#include "engine/Core.h"
#include "game/core/order/IOrder.h"

/// The result of decorating or spicing, read from the decorating-rate bar.
class SprinklingOrder : public Component, public IOrder {
public:
    bool IsAccount() const override { return false; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Sprinkling; }
    int GetResult() override;

private:
    void OnStart() override;
};
