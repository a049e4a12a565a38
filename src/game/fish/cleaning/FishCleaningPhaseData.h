#pragma once

#include "game/core/level/GamePhase.h"

class FishCleaningPhase;

/// Cleaning a fish, for a player who has that mechanic. It belongs first: before a sashimi phase it shares that
/// phase's first cell, and otherwise it lays a cell of its own behind the order table.
class FishCleaningPhaseData : public GamePhase {
public:
    FishCleaningPhaseData() { version = ABVersion::A; }

    void Read(const DataReader& data) override;
    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override;

    /// Either may be empty.
    SoftLink fishPrefabSoft, knifePrefabSoft;

private:
    bool IsAvailable() const;

    Ref<FishCleaningPhase> fishCleaningPhase;
};
