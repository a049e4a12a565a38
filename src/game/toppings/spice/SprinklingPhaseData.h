#pragma once

#include "engine/Core.h"
#include "game/core/level/GamePhase.h"

class SpawnSprinkles;
class SprinklingPhase;

/// The descriptor of the spice phase. It skips until its mechanic is owned, and when no roll pieces lie on the plate.
class SprinklingPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData*) override {}
    void Read(const DataReader& data) override;

    /// Used when there are exactly two and a special one; else the phase brings its own.
    std::vector<Prefab<SpawnSprinkles>> commonSpice;
    Prefab<SpawnSprinkles> specialRewardSpice;
    Ref<SprinklingPhase> phaseInstance;
    /// Whether the phase was started.
    bool isAvaliable = false;

private:
    void Start(const std::vector<Ref<Node>>& rolls);
};
