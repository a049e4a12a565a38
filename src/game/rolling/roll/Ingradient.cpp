/*
 * Centres the filling on the roll's root, which then turns it.
 */
#include "game/rolling/roll/Ingradient.h"

#include "game/rolling/roll/Roll.h"

void Ingradient::Setup(Roll& roll) {
    Self().SetParent(roll.Root());
    Self().SetLocalPosition({}).SetLocalRotation({});
}
