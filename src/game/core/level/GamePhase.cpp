/*
 * Makes a phase from its "type", reads the shared fields before its own, and tests its mask
 * against the current A/B version.
 */
#include "game/core/level/GamePhase.h"

#include "game/core/level/ABManager.h"

bool GamePhase::TakesPart() const {
    return HasVersion(version, ABManager::Instance().Version());
}

void ReadValue(const DataReader& data, std::unique_ptr<GamePhase>& phase) {
    phase = KindRegistry<GamePhase>::Make(data.Member("type"));
    data.Field("version", phase->version);
    data.Field("phaseSoft", phase->phaseSoft);
    phase->Read(data);
}
