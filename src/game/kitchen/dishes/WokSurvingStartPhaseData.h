#pragma once

#include "game/kitchen/dishes/DishStartPhaseData.h"

/// Begins a noodle or salad order, and sets the zones of its gauge.
class WokSurvingStartPhaseData : public DishStartPhaseData {
public:
    void Execute() override;
    void Read(const DataReader& data) override;

    SoftLink _dishPrefabSoft;
    /// Shares of the gauge's bar.
    float _orangeZone = 0;
    float _greenZone = 1;

protected:
    const Node& DishTemplate() const override { return _dishPrefabSoft.Require(); }
};
