#pragma once

#include "game/toppings/dispensing/ToppingPhase.h"
#include "game/toppings/pour/StrayFood.h"

/// Shaking toppings onto the dish.
class DecorationPhase : public ToppingPhase {
public:
    /// True while the player is decorating; the shakers give their tip only then.
    static inline bool& _isInFocus = RunStatic<bool>(false);

private:
    void OnFocus(bool isInFocus) override {
        _isInFocus = isInFocus;
        if (!isInFocus) StrayFood::DestroyAll();
    }
};
