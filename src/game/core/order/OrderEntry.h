#pragma once

#include "engine/scene/Ref.h"
#include "game/core/order/IOrder.h"

/// A phase's result in the order hub. It asks the phase while that lives, and afterwards repeats what it last heard.
class OrderEntry final : public IOrder {
public:
    explicit OrderEntry(IOrder& order) : source(order), phaseType(order.PhaseType()) {}

    bool IsAccount() const override { return source ? source->IsAccount() : isAccount; }
    OrderPhaseType PhaseType() const override { return phaseType; }
    int GetResult() override { return source ? source->GetResult() : result; }

    bool IsFor(const IOrder& order) const { return source.Get() == &order; }
    void Remember() {
        isAccount = IsAccount();
        result = GetResult();
    }

private:
    Ref<IOrder> source;
    OrderPhaseType phaseType;
    bool isAccount = false;
    int result = 0;
};
