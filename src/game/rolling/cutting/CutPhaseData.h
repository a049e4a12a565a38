#pragma once

#include "game/core/level/GamePhase.h"

/// A level's cutting of the rolls that the rolling phase has made.
class CutPhaseData : public GamePhase {
public:
    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override { Destroy(phaseObject); }

    bool IsSkip() const { return false; }
    Handover Needs() const override { return Handover::Roll; }

private:
    Ref<Node> phaseObject;
};
