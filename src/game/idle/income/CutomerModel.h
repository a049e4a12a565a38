#pragma once

#include "engine/Core.h"

namespace Inventory {
class Character;
}

namespace Idle {

class Customer;
class CustomerSlot;
class IdleModel;

/// One seated customer, as saved.
struct CutomerModel {
    /// Works out what was earned since the last payment, once that is more than one period ago.
    void Tick(const IdleModel& model);
    /// Takes what waits, before multipliers.
    float CollectReward() { return std::exchange(resultReward, 0); }
    /// Seats a figure. A customer whom the game no longer knows keeps the seat but has none.
    void LaunchView(IdleModel& model);
    void StopView();

    void Fields(auto& data) {
        data.Field("slot", slot);
        data.Field("name", name);
        data.Field("lastTimeReward", lastTimeReward);
        data.Field("resultReward", resultReward);
        data.Field("timeViewMoneyReward", timeViewMoneyReward);
    }

    std::string slot;
    std::string name;
    /// The two top bits are the kind of time, the rest 100 ns ticks since the year 1 in UTC. 0 means never.
    int64_t lastTimeReward = 0;
    float resultReward = 0;
    /// Game time of the last pop-up over the figure.
    float timeViewMoneyReward = 0;
    Ref<Customer> customerView;
    Ref<CustomerSlot> slotView;
    Inventory::Character* character = nullptr;
};

}  // namespace Idle
