#pragma once

#include "game/core/level/GamePhase.h"

class WokSurvingFinishPhase;

/// The last phase of a take-away order: carries the dish to the order table.
class WokSurvingFinishPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData* /*levelData*/) override {}
    Handover Needs() const override { return Handover::Dish; }

private:
    Ref<WokSurvingFinishPhase> _wokSurvingFinishPhase;
};
