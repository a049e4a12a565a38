/*
 * Brings the dish from a soft-linked template and then passes the gauge its zones.
 */
#include "game/kitchen/dishes/WokSurvingStartPhaseData.h"

#include "game/core/data/DataReader.h"
#include "game/kitchen/dishes/WokSurvingStartPhase.h"

void WokSurvingStartPhaseData::Execute() {
    BringDish(DishTemplate());
    // Orange goes first, then green; the defaults give the gauge 0 and 1.
    _wokSurvingStartPhase->LaunchLibra({_orangeZone, _greenZone});
}

void WokSurvingStartPhaseData::Read(const DataReader& data) {
    data.Require("_dishPrefabSoft", _dishPrefabSoft);
    data.Field("_orangeZone", _orangeZone);
    data.Field("_greenZone", _greenZone);
}
