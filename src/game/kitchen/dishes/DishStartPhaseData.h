#pragma once

#include "game/core/level/GamePhase.h"

class WokSurvingStartPhase;

/// The first phase of a take-away order: lays out its kitchen, which runs towards -z, and brings the dish.
class DishStartPhaseData : public GamePhase {
public:
    void Clear() override;
    void Prepare(LevelData* levelData) override;

protected:
    /// Makes a dish from its template, publishes it and drops it.
    void BringDish(const Node& dishTemplate);

    Ref<WokSurvingStartPhase> _wokSurvingStartPhase;
};

/// Where the counter's present row is, in the world.
Vec3 CurrentRowPosition();
