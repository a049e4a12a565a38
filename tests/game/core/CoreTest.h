#pragma once

#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/core/world/EnvironmentData.h"
#include "support/GameTest.h"

/// A phase that lays one cell, leaves a dish, and waits for the test to end it.
class WaitingPhaseData : public GamePhase {
public:
    void Prepare(LevelData* level) override {
        Environment::Instance().CreateKitchenCell(*level->environmentData);
        Environment::Instance().MoveNext(1);
    }
    void Execute() override {
        ++executions;
        GameStash::FinishDish = Node::Create("Dish");
    }
    void Clear() override {}

    int executions = 0;
};

/// The real game, with levels of the test's own in place of the shipped ones.
class CoreTest : public GameTest {
protected:
    ~CoreTest() override { driver.reset(); }

    static std::string SavedText(const std::string& value) { return R"({"m_Version":"0.9","m_Value":)" + value + "}"; }
    void ConfigureGame(const std::string& members) { Configure(R"({"game_settings":{)" + members + "}}"); }

    /// Starts the game on days of so many levels, each of `phases` waiting phases.
    void StartWithDays(const std::vector<int>& levelsPerDay, int phases = 1) {
        Start();
        Runtime& runtime = Runtime::Instance();
        const LevelData& shipped = *runtime.CurrentLevelData();
        runtime.locations.clear();
        for (const int count : levelsPerDay) {
            Location& day = runtime.locations.emplace_back();
            while (std::ssize(day.levelContainers) < count) day.levelContainers.push_back(&NewLevel(shipped, phases));
        }
        GameCycle::Instance().SkipLevel(false);
        driver->Wait(1);
    }

    /// Starts the prepared level and ends its phases, up to the result screen.
    void CookOrder() {
        Runtime::Instance().StartLevel();
        while (GameCycle::Instance().RunningPhase()) GameCycle::Instance().ToNextPhase();
        driver->WaitForScreen("ORDER_RESULT");
    }
    static void Release(TypeScreen screen) { UIScreens::Instance().NextSquension(screen); }
    void ServeOrder() {
        CookOrder();
        Release(TypeScreen::ORDER_RESULT);
        driver->WaitForScreen("START_GAME");
    }

    std::vector<std::unique_ptr<LevelData>> levels;

private:
    LevelData& NewLevel(const LevelData& like, int phases) {
        LevelData& level = *levels.emplace_back(std::make_unique<LevelData>());
        level.environmentData = like.environmentData;
        level.character = like.character;
        while (std::ssize(level.levelStages) < phases)
            level.levelStages.push_back(std::make_unique<WaitingPhaseData>());
        return level;
    }
};
