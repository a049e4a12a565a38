/*
 * Prepares the kitchen cell and the section where the dish arrives, then creates the dish and
 * launches it there. Prepare must run before BringDish, which uses the section.
 */
#include "game/kitchen/dishes/DishStartPhaseData.h"

#include "game/core/level/LevelData.h"
#include "game/core/order/GameStash.h"
#include "game/core/world/Environment.h"
#include "game/kitchen/dishes/ISurvDish.h"
#include "game/kitchen/dishes/Wok.h"
#include "game/kitchen/dishes/WokSurvingStartPhase.h"
#include "game/kitchen/soup/SoupFill.h"

void DishStartPhaseData::Clear() {
    Destroy(_wokSurvingStartPhase);
}

void DishStartPhaseData::Prepare(LevelData* levelData) {
    Environment& environment = Environment::Instance();
    // A fish cleaned first lays a cell of its own beside the order table, on this side.
    environment.MoveToFreeRow(-1);
    environment.CreateKitchenCell(*levelData->environmentData);
    // The section is placed before MoveNext, because CurrentRowPosition depends on the current
    // row.
    _wokSurvingStartPhase = Instantiate(phaseSoft.Require<WokSurvingStartPhase>(), CurrentRowPosition());
    environment.MoveNext(-1);
}

Handover DishStartPhaseData::Brings() const {
    // The template is examined, so the answer is ready before any dish exists.
    const Node& dish = DishTemplate();
    Handover brings = Handover::Dish;
    if (dish.Get<Wok>()) brings = brings | Handover::NoodleBox;
    if (dish.Get<SoupFill>()) brings = brings | Handover::SoupBowl;
    return brings;
}

void DishStartPhaseData::BringDish(const Node& dishTemplate) {
    ISurvDish& dish = Instantiate(dishTemplate).Require<ISurvDish>();
    // Later phases, such as WokSurvingPhase, take the dish from here.
    GameStash::SurvingDish = dish.DishObject();
    _wokSurvingStartPhase->Launch(dish);
}

Vec3 CurrentRowPosition() {
    const Environment& environment = Environment::Instance();
    // With a grid scale of 10, row -2 lies at -20 along the forward axis.
    return Vec3::Forward * (environment.gridScale.x * float(environment.CurrentPosition));
}
