#pragma once

#include "game/core/data/DataReader.h"

/// The table `json_levels`: the days in play order, each with the catalogue keys of its levels.
struct JSONLevels {
    struct JSONDay {
        struct JSONLevel {
            std::string path;

            void Read(const DataReader& data) { data.Field("path", path); }
        };

        std::vector<JSONLevel> levels;

        void Read(const DataReader& data) { data.Field("levels", levels); }
    };

    /// Never empty, and no day in it is.
    std::vector<JSONDay> days;

    void Read(const DataReader& data) {
        data.Field("days", days);
        std::erase_if(days, [](const JSONDay& day) { return day.levels.empty(); });
        if (days.empty()) data.Fail("no day has a level");
    }
};
