/*
 * Creates the noodle phase above the serving dish and launches it with the form and press read
 * from the level data.
 */
#include "game/kitchen/noodles/NoodlesPhaseData.h"

#include "game/core/order/GameCycle.h"
#include "game/kitchen/AssetField.h"
#include "game/kitchen/dishes/ServingDish.h"
#include "game/kitchen/noodles/NoodlesPhase.h"
#include "game/kitchen/noodles/press/NoodlesMachine.h"

namespace {

constexpr float HeightAboveDish = 10;

}  // namespace

void NoodlesPhaseData::Execute() {
    const Vec3 position = ServingDish::Required().DishPosition() + Vec3::Up * HeightAboveDish;
    noodlesPhase = Instantiate(phaseSoft.Require<NoodlesPhase>(), position);
    // The extruder adds its noodles under this transform, so it has to be set before any pressing.
    GameCycle::Instance().currentPhaseTransform = noodlesPhase->Self();
    // Must precede Launch, which passes the phase's noodle data to the new press.
    noodlesPhase->SetNoodleForm(noodleForm);
    noodlesPhase->Launch(machineSoft.Load<NoodlesMachine>());
}

void NoodlesPhaseData::Clear() {
    Destroy(noodlesPhase);
}

void NoodlesPhaseData::Read(const DataReader& data) {
    data.Field("machineSoft", machineSoft);
    ReadAssetField(data, "noodleForm", noodleForm);
}
