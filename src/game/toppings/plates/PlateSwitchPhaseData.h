#pragma once

#include "game/core/level/GamePhase.h"
#include "game/toppings/plates/PlateSwitchPhase.h"

/// The descriptor of the plate choice, which is played at the next order table.
class PlateSwitchPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData*) override {}

    /// Empty before `Execute` and after `Clear`.
    Ref<Game::PlateSwitchPhase> PlateSwitchPhase() const { return _plateSwitchPhase; }

private:
    Ref<Game::PlateSwitchPhase> _plateSwitchPhase;
};
