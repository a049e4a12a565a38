#pragma once

#include "game/core/inventory/Database.h"
#include "game/core/level/Runtime.h"
#include "support/GameTest.h"

/// The whole game with one shipped level as its only one.
class FishTest : public GameTest {
protected:
    void StartLevel(const std::string& level, bool ownsCleaning = false) {
        Configure(R"({"game_settings":{"json_levels":{"days":[{"levels":[{"path":")" + level + R"("}]}]}}})");
        Start();
        if (!ownsCleaning) return;
        Database::Instance().Grant(Database::Instance().GetItemByName("M_Cleaning"));
        Start();
    }

    /// Starts a level and plays until its phase has begun.
    template <class Phase>
    Phase& Reach(const std::string& level, const std::string& descriptor, bool ownsCleaning = false) {
        StartLevel(level, ownsCleaning);
        PlayUntil(descriptor);
        return *Scenes::Find<Phase>();
    }
};
