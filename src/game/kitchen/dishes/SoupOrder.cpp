/*
 * Compares the running level's order type with soup, and answers false while there is no game
 * cycle or no level.
 */
#include "game/kitchen/dishes/SoupOrder.h"

#include "game/core/level/LevelData.h"
#include "game/core/order/GameCycle.h"

bool IsSoupOrder() {
    const GameCycle* cycle = GameCycle::Existing();
    return cycle && cycle->level && cycle->level->OrderType() == LevelData::LevelOrderType::Soup;
}
