#pragma once

#include <vector>

/// The table `json_tips`: from how much money each stage of the jar shows.
struct JSONTips {
    struct JSONCap {
        int value = 0;

        void Fields(auto& data) { data.Field("value", value); }
    };

    std::vector<JSONCap> caps{{1}, {150}, {300}, {500}};

    void Fields(auto& data) { data.Field("caps", caps); }
};
