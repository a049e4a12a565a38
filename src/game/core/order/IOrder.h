#pragma once

enum class OrderPhaseType {
    Rolling,
    Cutting,
    Sprinkling,
    FishSlice,
    FishCleaning,
    Wok,
    Nigiri,
    Noodles,
    NigiriSurving,
    Rubbing,
    Kettle,
    Plates,
    Salat,
    Sauce,
};

/// What one phase adds to the result of the order.
class IOrder {
public:
    virtual ~IOrder() = default;

    /// Whether the phase counts in the order's average.
    virtual bool IsAccount() const = 0;
    virtual OrderPhaseType PhaseType() const = 0;
    /// From 0 to 100.
    virtual int GetResult() = 0;
};
