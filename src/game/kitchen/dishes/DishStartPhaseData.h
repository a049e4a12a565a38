#pragma once

#include "game/core/level/GamePhase.h"

class WokSurvingStartPhase;

/// The first phase of a take-away order: lays out its kitchen, which runs towards -z, and brings the dish.
class DishStartPhaseData : public GamePhase {
public:
    void Clear() override;
    void Prepare(LevelData* levelData) override;
    /// The dish, which may be a noodle box or a bowl for soup.
    Handover Brings() const override;

protected:
    virtual const Node& DishTemplate() const = 0;
    /// Makes a dish from its template, publishes it and drops it.
    void BringDish(const Node& dishTemplate);

    Ref<WokSurvingStartPhase> _wokSurvingStartPhase;
};

/// Where the counter's present row is, in the world.
Vec3 CurrentRowPosition();
