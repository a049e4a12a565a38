/*
 * Spins the saw and checks each frame whether its ray meets the running roll. A hit splits the
 * roll, throws the pieces apart and, after a delay, restarts the current phase.
 */
#include "game/rolling/hazards/Saw.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"

namespace {

constexpr Vec3 Impulse{5, 0, 5};
constexpr float MostTorque = 20;
constexpr float BurstScale = 3;
constexpr float ReplayDelay = 2;

}  // namespace

void Saw::OnUpdate() {
    if (Time::Delta() > 0) root->SetLocalRotation(root->LocalRotation() * Quat::AngleAxis(speed, axis));
    const Ref<Roll> roll = GameStash::PlayerRoll ? GameStash::PlayerRoll->Roll : nullptr;
    if (!roll || !Reaches(*roll)) return;
    if (Runtime::Instance().Boosted) {
        // Meeting a boosted roll switches the saw off, so it cannot cut that roll when the boost
        // ends.
        SetEnabled(false);
    } else if (!hasSliced) {
        // The roll may stay within reach for many frames; the flag lets one slicing start.
        hasSliced = true;
        StartTask(Slicing(roll));
    }
}

bool Saw::Reaches(const Roll& roll) const {
    if (!roll.IsRunning() || roll.Bounds.IsEmpty()) return false;
    const std::optional<float> distance = roll.Bounds.HitBy(Ray());
    // The start point's distance from its parent serves as the blade's reach, so a hit farther
    // along the ray does not count.
    return distance && *distance <= _startRootPoint->LocalPosition().Length();
}

Task Saw::Slicing(Ref<Roll> roll) {
    const Roll::Pieces pieces = roll->GetSplitedRolls();
    Instantiate(fxSlice, roll->Root().Position()).SetLocalScale(BurstScale);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Rigidbody& body = pieces[i]->Add<Rigidbody>();
        // The first piece flies to the other side, with (-5, 0, 5) against (5, 0, 5) for the rest.
        body.AddImpulse(i == 0 ? Impulse.WithX(-Impulse.x) : Impulse);
        body.AddTorqueImpulse(Random().InSphere() * MostTorque);
    }
    co_await Wait(ReplayDelay);
    GameCycle::Instance().RestartCurrentPhase();
}
