#pragma once

#include "game/core/level/GamePhase.h"

class RubbingPhase;

namespace Inventory {
class DrapedFood;
class Grater;
}  // namespace Inventory

/// Grating over any finished dish. Whatever it leaves empty, the phase chooses.
class RubbingPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData* /*levelData*/) override {}
    void Read(const DataReader& data) override;

    std::vector<Inventory::DrapedFood*> commonFood;
    Inventory::DrapedFood* rewardFood = nullptr;
    Inventory::Grater* grater = nullptr;

private:
    Ref<RubbingPhase> phaseInstance;
};
