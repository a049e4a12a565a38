#pragma once

#include "game/core/level/GamePhase.h"
#include "game/kitchen/noodles/NoodleData.h"

class NoodlesPhase;

/// Pressing noodles into the dish that an earlier phase has brought.
class NoodlesPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData* /*levelData*/) override {}
    void Read(const DataReader& data) override;
    Handover Needs() const override { return Handover::Dish; }

    /// Either may be left empty, for the phase's own.
    SoftLink machineSoft;
    NoodleDataPtr noodleForm;

private:
    Ref<NoodlesPhase> noodlesPhase;
};
