/*
 * Sets up the kitchen cell ahead of the phase, then spawns the phase object and at once hands it
 * the stashed roll; without a phase prefab, Execute does nothing.
 */
#include "game/rolling/cutting/CutPhaseData.h"

#include "game/core/level/LevelData.h"
#include "game/core/order/GameStash.h"
#include "game/core/world/Environment.h"
#include "game/rolling/cutting/CutPhase.h"

void CutPhaseData::Prepare(LevelData* levelData) {
    Environment::Instance().CreateKitchenCell(*levelData->environmentData);
    Environment::Instance().MoveNext(1);
}

void CutPhaseData::Execute() {
    if (phaseSoft.IsEmpty()) return;
    CutPhase& phase = Instantiate(phaseSoft.Require<CutPhase>());
    phase.Launch(GameStash::PlayerRoll, IsSkip());
    phaseObject = phase.Self();
}
