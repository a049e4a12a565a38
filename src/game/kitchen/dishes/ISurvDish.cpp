/*
 * Looks the dish up anew on each call, through the node stashed as `SurvingDish`.
 */
#include "game/kitchen/dishes/ISurvDish.h"

#include "game/core/order/GameStash.h"

ISurvDish* ISurvDish::Current() {
    return GameStash::SurvingDish ? GameStash::SurvingDish->Get<ISurvDish>() : nullptr;
}
