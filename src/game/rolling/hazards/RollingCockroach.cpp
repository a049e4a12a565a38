/*
 * Shows the living model until the roll's touch, then the dead one with a death effect.
 */
#include "game/rolling/hazards/RollingCockroach.h"

#include "game/core/level/Runtime.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/track/LevelObject.h"

void RollingCockroach::ShowAlive(bool isAlive) {
    deadModel->SetActive(!isAlive);
    acitveModel->SetActive(isAlive);
}

void RollingCockroach::OnTouch(Roll& roll) {
    RollingObject::OnTouch(roll);
    if (Runtime::Instance().Boosted) {
        // A boosted roll is not handed its pieces, so the body goes under the level object
        // instead.
        Self().SetParent(roll.LevelObject);
        Self().SetLocalEuler(Self().LocalEuler().WithZ(-180));
    }
    ShowAlive(false);
    Instantiate(deathEffect, Self().Position());
}
