#pragma once

#include "drive/GameProbe.h"
#include "engine/base/Json.h"

/// What happened in one level, from its start screen to the next.
struct LevelReport {
    static constexpr const char* NoEmotion = "Default";

    int level = 0;
    std::string orderType;
    /// The customer who was served; until then, the level's own.
    std::string customer;
    /// The character of the level's asset, whose customer should be the one served.
    std::string levelCustomer;
    std::vector<std::string> phases;
    std::vector<GameProbe::ResultRow> rows;
    int result = 0;
    std::string emotion = NoEmotion;
    std::vector<std::string> screens;
    int64_t steps = 0;
    bool served = false;  ///< The result screen has shown.

    /// Takes note of the present moment.
    void Observe();
    Json ToJson() const;

private:
    void ObserveMeal();

    std::string screen;
    Ref<Person> diner;
    int phaseNumber = -1;
};
