#pragma once

#include "game/idle/tutorials/Scenario.h"

/// Leads a player who has hardly upgraded anything by a certain level to the room, and to the extra tutorial.
class IdleUpgradesScenario : public Scenario {
public:
    enum Step { OnStartScreen, InRoom };
    using Scenario::Scenario;

protected:
    bool IsExecutable() const override;
    void OnExecute(int step) const override;
};

/// Runs and ends the extra tutorial.
class IdleFinishUpgradesScenario : public Scenario {
public:
    enum Step { Begin, Upgraded, End };
    using Scenario::Scenario;

protected:
    bool IsExecutable() const override;
    void OnExecute(int step) const override;
};
