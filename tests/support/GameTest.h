#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "drive/player/Player.h"

/// The whole game, headless, on a new save. Any logged error that the test has not taken fails it.
class GameTest : public testing::Test {
protected:
    /// Noon UTC on 1 June 2025, so that no test depends on the day on which it is run.
    static constexpr double StartTime = 1748779200;

    GameTest();
    ~GameTest() override;

    /// Sets what `config.json` holds at the next launch, such as R"({"game_settings":{"quality":0}})".
    void Configure(const std::string& json);
    /// Puts a value in the save before the first launch, as the store keeps it.
    void Save(const std::string& key, const std::string& text);

    /// Launches the game, or quits it and launches it again on the same files `secondsAway` later. It takes no step.
    Driver& Launch(double secondsAway = 0);
    /// Launches it and steps to the start screen.
    Driver& Start(double secondsAway = 0);
    /// Plays whole levels with the automatic player.
    std::vector<LevelReport> Play(int levels, Style style = Style::Good);
    /// Plays until a phase, by its descriptor's class name, or a screen type has begun.
    void PlayUntil(const std::string& phaseOrScreen, Style style = Style::Good);
    /// A finger for the test's own play.
    Hand NewHand(Style style = Style::Good);

    /// The lines of `analytics.jsonl`; with a name, only those of that event.
    std::vector<std::string> Analytics(const std::string& event = {}) const;
    std::string LogText() const;

    TemporaryFolder home;
    Options options;
    std::optional<Driver> driver;
};
