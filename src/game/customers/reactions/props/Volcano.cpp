/*
 * Shows the volcano and turns its fire on and off; each call returns the volcano, so calls can be
 * chained.
 */
#include "game/customers/reactions/props/Volcano.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/customers/reactions/Staging.h"

Volcano& Volcano::Activate(bool withScaling) {
    Self().SetActive(true);
    // As a scale, Up is full height with no width, so the volcano spreads out sideways.
    if (withScaling) Tween::Scale(Self().SetLocalScale(Vec3::Up), 1, Staging::PopSeconds);
    return *this;
}

Volcano& Volcano::LaunchFire() {
    ParticleSystemUtility::SetEmission(*_fire, true, true);
    return *this;
}

Volcano& Volcano::StopFire() {
    ParticleSystemUtility::SetEmission(*_fire, false, true);
    Staging::MoveBy(_fire, {0, -10, 0}, Staging::PopSeconds);
    return *this;
}
