/*
 * Spawns the plate choice at the table lane for the current position and launches it, then tears
 * it down together with the plate stashed for the order.
 */
#include "game/toppings/plates/PlateSwitchPhaseData.h"

#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/toppings/plates/ScreenPlateSwitch.h"

void PlateSwitchPhaseData::Execute() {
    // A repeated call keeps the phase already spawned.
    if (_plateSwitchPhase) return;
    const Environment& environment = Environment::Instance();
    const Vec3 position = environment.GetPosition({Environment::TableLane, 0, environment.CurrentPosition});
    _plateSwitchPhase = Instantiate(phaseSoft.Require<Game::PlateSwitchPhase>(), position);
    _plateSwitchPhase->Launch();
}

void PlateSwitchPhaseData::Clear() {
    // Empties the field before the teardown, so a later Execute can spawn again.
    const Ref<Game::PlateSwitchPhase> phase = std::exchange(_plateSwitchPhase, nullptr);
    if (phase && phase->IsStageActive()) UIScreens::Instance().GetElement<ScreenPlateSwitch>()->Hide(true);
    Destroy(phase);
    GameStash::Plate = nullptr;
}
