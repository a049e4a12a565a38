#pragma once

#include "game/core/data/DataReader.h"
#include "game/kitchen/dishes/DishStartPhaseData.h"

/// Begins a soup order. Its gauge keeps the zones that the section was made with.
class SoupSurvingStartPhaseData : public DishStartPhaseData {
public:
    void Execute() override { BringDish(*_dishPrefab); }
    void Read(const DataReader& data) override { data.Require("_dishPrefab", _dishPrefab); }

    Prefab<> _dishPrefab;

protected:
    const Node& DishTemplate() const override { return *_dishPrefab; }
};
