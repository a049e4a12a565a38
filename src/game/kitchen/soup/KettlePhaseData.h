#pragma once

#include "game/core/level/GamePhase.h"
#include "game/kitchen/soup/SoupSubstanceData.h"

class Kettle;
class KettlePhase;

/// Pouring soup into the bowl that an earlier phase has brought.
class KettlePhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData* levelData) override;
    void Read(const DataReader& data) override;
    Handover Needs() const override { return Handover::SoupBowl; }

    /// Either may be left empty, for the phase's own.
    Prefab<Kettle> kettlePrefab;
    SoupSubstanceDataPtr soupSubstanceData;

private:
    Ref<KettlePhase> soupPhase;
};
