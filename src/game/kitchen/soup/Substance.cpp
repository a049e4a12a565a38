/*
 * Keeps a piece floating by setting its velocity on each update, as a slow sinking plus a sideways
 * drift. A task picks a new drift direction every second and stops the floating once the piece is
 * outside the soup's sphere.
 */
#include "game/kitchen/soup/Substance.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/order/GameCycle.h"
#include "game/kitchen/soup/SoupFill.h"

namespace {

constexpr float DriftSpeed = 0.3f, SinkSpeed = 0.1f;
constexpr float SecondsPerDirection = 1, TurnRate = 2;

}  // namespace

void Substance::SimulateSubstanceInWater(float soupResistance, SoupFill& soup) {
    waterResistance = soupResistance;
    soupFill = soup;
    simulatingEnabled = true;
    // Another contact while the piece floats renews the soup and its resistance, but must not
    // start a second drift task.
    if (!drifting.IsRunning()) drifting = StartTask(Drift());
}

void Substance::OnCreate() {
    rb = Self().Get<Rigidbody>();
}

void Substance::OnUpdate() {
    if (!simulatingEnabled) return;
    // Eases towards the latest direction, so that the piece does not turn with a jerk each second.
    currentFlowDir = Vec3::Lerp(currentFlowDir, flowDir, TurnRate * Time::Delta());
    // With a soup resistance of 2 and a piece's own of 1, it sinks at 0.2 units a second.
    if (rb) rb->SetVelocity(Vec3::Down * (waterResistance * resistance * SinkSpeed) + currentFlowDir);
}

Task Substance::Drift() {
    do {
        flowDir = Random().InSphere().WithY(0).Normalized() * DriftSpeed;
        co_await WaitReal(SecondsPerDirection);
    } while (soupFill && soupFill->IsInSoupSphere(Self().Position()));
    simulatingEnabled = false;
    if (const Ref<Node> phase = GameCycle::Instance().currentPhaseTransform) Self().SetParent(phase);
}
