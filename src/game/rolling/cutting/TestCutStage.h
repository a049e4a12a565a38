#pragma once

#include "game/core/level/LevelData.h"
#include "game/rolling/rig/PlayerRoll.h"

/// For trying out a knife: drops a roll, then runs the first phase of a level on it.
class TestCutStage : public Component {
public:
    LevelData* level = nullptr;
    Ref<PlayerRoll> playerRoll;

private:
    static constexpr float DropSeconds = 2;

    void OnStart() override { StartTask(Run()); }
    Task Run() {
        playerRoll->DropRoll();
        co_await WaitReal(DropSeconds);
        level->LevelStages().at(0)->Execute();
    }
};
