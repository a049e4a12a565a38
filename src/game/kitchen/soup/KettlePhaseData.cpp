/*
 * Fits the pouring step into the game cycle. Prepare makes the phase object at the current row,
 * Execute gives it the level's kettle and soup and launches it, and Clear destroys it. The cycle
 * moves on when the kettle has gone.
 */
#include "game/kitchen/soup/KettlePhaseData.h"

#include "game/core/order/GameCycle.h"
#include "game/kitchen/AssetField.h"
#include "game/kitchen/dishes/DishStartPhaseData.h"
#include "game/kitchen/soup/Kettle.h"
#include "game/kitchen/soup/KettlePhase.h"

void KettlePhaseData::Execute() {
    if (!soupPhase) return;
    soupPhase->SetKettle(kettlePrefab, soupSubstanceData);
    soupPhase->Launch([] { GameCycle::Instance().ToNextPhase(); });
}

void KettlePhaseData::Clear() {
    Destroy(soupPhase);
}

void KettlePhaseData::Prepare(LevelData* /*levelData*/) {
    soupPhase = Instantiate(phaseSoft.Require<KettlePhase>(), CurrentRowPosition());
    // Substance also uses this node, as the new parent of pieces that stop floating.
    GameCycle::Instance().currentPhaseTransform = soupPhase->Self();
}

void KettlePhaseData::Read(const DataReader& data) {
    data.Field("kettlePrefab", kettlePrefab);
    ReadAssetField(data, "soupSubstanceData", soupSubstanceData);
}
