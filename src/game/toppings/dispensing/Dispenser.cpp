/*
 * Offers this dispenser's effect prefab and customer emotion to DishMainEffect.
 */
#include "game/toppings/dispensing/Dispenser.h"

#include "game/customers/reactions/DishMainEffect.h"

void Dispenser::CheckForMainEffect() const {
    DishMainEffect::Stash(_dishMainEffect, customEmotion);
}
