#pragma once

#include "game/toppings/pour/SprinklingOrder.h"
#include "game/toppings/spice/Flavoring.h"

namespace Inventory {
class Item;
}

/// At the root of the spice phase, which rides before the camera.
class SprinklingPhase : public Component {
public:
    /// Raising it ends the running mini-game early.
    static inline Event<>& OnComplete = RunStatic<Event<>>();

    /// The player must own it for the phase to run.
    const Inventory::Item* MechanicItem() const { return mechanicPresent; }
    ::Flavoring& Flavoring() const { return *flavoring; }
    ::SprinklingOrder& SprinklingOrder() const { return *_sprinklingOrder; }

    Task PrepareFlavoring() {
        co_await Until([this] { return isCompleted; });
    }

    const Inventory::Item* mechanicPresent = nullptr;
    Ref<::Flavoring> flavoring;
    Ref<::SprinklingOrder> _sprinklingOrder;
    bool isCompleted = false;
};
