/*
 * Registers with the order mediator at start and turns the phase's slice count into a result. The
 * phase fills that count in as it finishes, so a result asked for earlier is 0.
 */
#pragma once

#include "game/core/order/OrderMediator.h"
#include "game/kitchen/salad/SalatPhase.h"

/// Scores the chopping phase on its node by the number of slices.
class SalatOrder : public Component, public IOrder {
public:
    static constexpr int FairSlices = 8, PlentySlices = 14;
    // 7 slices give 0, 8 to 13 give 60, and 14 or more give 100.
    static constexpr int ResultFor(int slices) { return slices < FairSlices ? 0 : slices < PlentySlices ? 60 : 100; }

    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Salat; }
    int GetResult() override { return ResultFor(Self().Require<SalatPhase>().CountSlices()); }

private:
    void OnStart() override { OrderMediator::Add(*this); }
};
