#pragma once

#include "game/core/level/GamePhase.h"

class ExtruderShapeData;
class NigiriSurvingPhase;

/// Serving nigiri, in the row at which the grid stands: after all the phases that move it, that is the next order
/// table.
class NigiriSurvingPhaseData : public GamePhase {
public:
    void Read(const DataReader& data) override;
    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override;

private:
    std::shared_ptr<ExtruderShapeData> fishShapeData;
    Ref<NigiriSurvingPhase> nigiriSliceSurvingPhase;
};
