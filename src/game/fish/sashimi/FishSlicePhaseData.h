#pragma once

#include "game/core/level/GamePhase.h"

class FishSlicePhase;

/// Slicing sashimi. It lays the counter towards -z.
class FishSlicePhaseData : public GamePhase {
public:
    FishSlicePhaseData() { version = ABVersion::A; }

    /// Shows or hides the course of the order that is being played, if it has one.
    static void ShowLevel(bool isShown);

    void Read(const DataReader& data) override;
    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override;
    Ref<::FishSlicePhase> FishSlicePhase() const { return fishSlicePhase; }

    /// The course.
    SoftLink levelSoft;
    /// Empty for the player's own knife.
    SoftLink knifePrefabSoft;

private:
    Ref<::FishSlicePhase> fishSlicePhase;
};
