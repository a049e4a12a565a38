/*
 * Waits until the roll has passed the gate, then swaps it once: pick up, pause, drop, refresh the
 * stash display. The surface must be registered before UpdatePositionTo, which reads its far edge;
 * until a player roll is set, updates do nothing.
 */
#include "game/rolling/hazards/RollGateChanger.h"

#include "game/core/screens/UIScreens.h"
#include "game/rolling/hud/WidgetSushiStash.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/sheets/ComplexSurface.h"

void RollGateChanger::SetPlayerRoll(PlayerRoll& playerRoll) {
    _playerRoll = playerRoll;
}

void RollGateChanger::RegisterSurfaceAndOffset(ComplexSurface& surface, float offsetPositionZ) {
    _surface = surface;
    _offsetPositionZ = offsetPositionZ;
}

void RollGateChanger::UpdatePositionTo() {
    // An edge at 20 with an offset of 3 puts the gate at 23, with x and y at zero.
    Self().SetPosition(Vec3::Forward * (_surface->WorldMaxZ() + _offsetPositionZ));
}

void RollGateChanger::OnUpdate() {
    if (isChanged || !_playerRoll || _playerRoll->Self().Position().z <= Self().Position().z) return;
    StartTask(Changing());
    isChanged = true;
}

Task RollGateChanger::Changing() {
    constexpr float DropDelay = 1;
    _playerRoll->PickupRoll();
    co_await Wait(DropDelay);
    _playerRoll->DropRoll();
    UIScreens::Instance().GetElement<WidgetSushiStash>()->UpdateSushiStash();
}
