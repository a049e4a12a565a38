/*
 * Makes the finish section at the counter's present row and launches it with the dish that an
 * earlier phase brought.
 */
#include "game/kitchen/dishes/WokSurvingFinishPhaseData.h"

#include "game/core/order/GameStash.h"
#include "game/kitchen/dishes/DishStartPhaseData.h"
#include "game/kitchen/dishes/ServingDish.h"
#include "game/kitchen/dishes/WokSurvingFinishPhase.h"

void WokSurvingFinishPhaseData::Execute() {
    // Asked for first, so a missing dish throws before any section is made.
    Node& dish = ServingDish::Required().DishObject();
    _wokSurvingFinishPhase = Instantiate(phaseSoft.Require<WokSurvingFinishPhase>(), CurrentRowPosition());
    _wokSurvingFinishPhase->Launch(dish);
}

void WokSurvingFinishPhaseData::Clear() {
    // A phase that made no section leaves the stashed dish alone.
    if (!_wokSurvingFinishPhase) return;
    GameStash::SurvingDish = nullptr;
    Destroy(_wokSurvingFinishPhase);
}
