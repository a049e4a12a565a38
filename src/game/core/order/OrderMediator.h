#pragma once

#include "engine/Core.h"
#include "game/core/order/OrderEntry.h"

namespace Inventory {
class Item;
}

/// Where the phases' results meet the result screen and the customer.
struct OrderMediator {
    enum class TypeOrderScreen { Common, Varnel, VarnelGift };

    /// Registers a phase's result, which must be a component or another `Object`.
    static void Add(IOrder& order) { orders.emplace_back(order); }
    /// For the `OnDestroy` of a result that may go before the order ends: its row keeps the present values.
    static void KeepResult(const IOrder& order) {
        for (OrderEntry& entry : orders) {
            if (entry.IsFor(order)) entry.Remember();
        }
    }

    static inline auto& typeOrderScreen = RunStatic<TypeOrderScreen>(TypeOrderScreen::Common);
    /// A result below the first border is bad, one below the second is ordinary, and any other is good.
    static inline float& badResultBorder = RunStatic<float>(50.f);
    static inline float& defaultResultBorder = RunStatic<float>(70.f);
    /// The results of the current order, in the order they were registered.
    static inline auto& orders = RunStatic<std::vector<OrderEntry>>();
    /// Won on the result screen, and not yet handed over.
    static inline auto& gift = RunStatic<Inventory::Item*>(nullptr);
    static inline int& result = RunStatic<int>(0);
};
