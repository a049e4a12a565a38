/*
 * Spawns the serving phase at the grid's current z and prepares it, launches it on Execute and
 * destroys it on Clear; Prepare has to come first, since Execute uses the instance that it stores.
 */
#include "game/fish/sashimi/FishSliceSurvingPhaseData.h"

#include "game/core/world/Environment.h"
#include "game/fish/sashimi/FishSliceSurvingPhase.h"

void FishSliceSurvingPhaseData::Prepare(LevelData*) {
    const Environment& environment = Environment::Instance();
    const Vec3 position = environment.GetPosition({.z = environment.CurrentPosition});
    fishSliceSurvingPhase = Instantiate(phaseSoft.Require<FishSliceSurvingPhase>(), position);
    fishSliceSurvingPhase->Prepare();
}

void FishSliceSurvingPhaseData::Execute() {
    fishSliceSurvingPhase->Launch();
}

void FishSliceSurvingPhaseData::Clear() {
    Destroy(std::exchange(fishSliceSurvingPhase, nullptr));
}
