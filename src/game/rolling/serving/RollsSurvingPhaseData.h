#pragma once

#include "game/core/level/GamePhase.h"
#include "game/rolling/serving/RollsSurvingPhase.h"

/// A level's serving of the cut pieces. It takes place on the next order table, so it lays no counter of its own.
class RollsSurvingPhaseData : public GamePhase {
public:
    void Prepare(LevelData*) override {}
    void Execute() override {
        if (_rollsSurvingPhase || phaseSoft.IsEmpty()) return;
        _rollsSurvingPhase = Instantiate(phaseSoft.Require<RollsSurvingPhase>());
        _rollsSurvingPhase->Launch();
    }
    void Clear() override { Destroy(std::exchange(_rollsSurvingPhase, nullptr)); }

private:
    Ref<RollsSurvingPhase> _rollsSurvingPhase;
};
