/*
 * Hands its own node's camera to the Eye on start, with half a second for the change.
 */
#include "game/customers/reactions/props/WideShot.h"

#include "game/core/world/Eye.h"

void WideShot::OnStart() {
    constexpr float Seconds = 0.5f;
    Eye::Instance().DoCamera(Self().Require<Camera>(), Seconds, false);
}
