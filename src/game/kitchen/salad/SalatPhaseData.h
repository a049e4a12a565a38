#pragma once

#include "game/core/level/GamePhase.h"

class SalatPhase;

namespace Inventory {
class SalatFood;
}

/// Chopping into the dish that an earlier phase has brought. Whatever it leaves empty, the phase chooses.
class SalatPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData* /*levelData*/) override {}
    void Read(const DataReader& data) override;

    std::vector<Inventory::SalatFood*> commonFood;
    Inventory::SalatFood* rewardFood = nullptr;
    Prefab<> salatDesk;

private:
    Ref<SalatPhase> phaseInstance;
};
