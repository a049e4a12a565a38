#pragma once

#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/kitchen/dishes/ServingDish.h"
#include "support/GameTest.h"

/// The real game, with one of the shipped take-away levels as its only one.
class KitchenTest : public GameTest {
protected:
    /// `settings` are further members of the game's settings.
    void StartLevel(const std::string& level, const std::string& settings = "") {
        Configure(R"({"game_settings":{)" + settings + (settings.empty() ? "" : ",") +
                  R"("json_levels":{"days":[{"levels":[{"path":")" + level + R"("}]}]}}})");
        Start();
    }

    /// Plays up to a phase, and waits until it takes input.
    void Enter(const std::string& level, const std::string& phase) {
        StartLevel(level);
        PlayUntil(phase);
        driver->Wait(1.2);
    }

    static std::string PhaseName() {
        const GamePhase* phase = GameCycle::Instance().RunningPhase();
        return phase ? phase->Name() : "";
    }

    template <class T>
    static T& The() {
        return *Ref<T>(Scenes::Find<T>());
    }
};
