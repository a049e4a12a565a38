#pragma once

#include "game/core/level/GamePhase.h"

class FishSliceSurvingPhase;

/// Serving sashimi, in the row at which the grid stands: after all the phases that move it, that is the next order
/// table.
class FishSliceSurvingPhaseData : public GamePhase {
public:
    FishSliceSurvingPhaseData() { version = ABVersion::A; }

    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override;

private:
    Ref<FishSliceSurvingPhase> fishSliceSurvingPhase;
};
