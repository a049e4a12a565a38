#pragma once

#include "game/core/data/DataReader.h"

/// The table `json_final_order_money`: what an order pays for a bad, an ordinary and a good result.
struct JSONFinalOrderMoney {
    static constexpr size_t Bands = 3;

    std::vector<int> rewards{40, 75, 100};
    std::vector<int> bonusRewards{100, 200, 300};

    void Read(const DataReader& data) {
        data.Field("rewards", rewards);
        data.Field("bonusRewards", bonusRewards);
    }
};
