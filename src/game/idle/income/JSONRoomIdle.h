#pragma once

#include <vector>

namespace Idle {

/// The table `json_room_idle`.
struct JSONRoomIdle {
    /// Seconds between two payments of a customer.
    float delayReward = 20;
    /// The money of one such period, before multipliers.
    float baseReward = 2;
    /// The share of the offline money that is paid without an advert.
    float offlineMultiplier = 0.2f;
    /// The most that can wait to be collected, by room level. With no entries there is no limit.
    std::vector<int> capReward;

    void Fields(auto& data) {
        data.Field("delayReward", delayReward);
        data.Field("baseReward", baseReward);
        data.Field("offlineMultiplier", offlineMultiplier);
        data.Field("capReward", capReward);
    }
};

}  // namespace Idle
