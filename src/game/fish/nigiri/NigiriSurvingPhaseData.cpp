/*
 * Creates the serving phase at the grid's current row and passes the level's calls on to it.
 * `Prepare` makes the phase that `Execute` launches and `Clear` destroys.
 */
#include "game/fish/nigiri/NigiriSurvingPhaseData.h"

#include "game/core/data/DataReader.h"
#include "game/core/world/Environment.h"
#include "game/fish/nigiri/NigiriSurvingPhase.h"

void NigiriSurvingPhaseData::Read(const DataReader& data) {
    data.Field("fishShapeData", fishShapeData);
}

void NigiriSurvingPhaseData::Prepare(LevelData*) {
    const Environment& environment = Environment::Instance();
    // The grid is only read and not moved, so the row depends on the phases prepared before this
    // one.
    const Vec3 position = environment.GetPosition({.z = environment.CurrentPosition});
    nigiriSliceSurvingPhase = Instantiate(phaseSoft.Require<NigiriSurvingPhase>(), position);
    nigiriSliceSurvingPhase->fishShapeData = fishShapeData;
    nigiriSliceSurvingPhase->Prepare();
}

void NigiriSurvingPhaseData::Execute() {
    nigiriSliceSurvingPhase->Launch();
}

void NigiriSurvingPhaseData::Clear() {
    Destroy(std::exchange(nigiriSliceSurvingPhase, nullptr));
}
