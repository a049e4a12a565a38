/*
 * Rolls the rice machine forward and turns the finger's presses into tubes. OnDive filters the
 * input and SetPressing hands it to the extruder, whose events come back to OnBeginExtrude and
 * OnEndExtrude for particles, sound, vibration and scoring. isLaunch gates the rolling, the input
 * and the camera, and Stop clears it only after a last stretch of rolling.
 */
#include "game/fish/nigiri/ExtruderMachine.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/core/world/Eye.h"
#include "game/fish/nigiri/ExtrudedTube.h"
#include "game/fish/nigiri/Extruder.h"
#include "game/fish/nigiri/NigiriPhase.h"

namespace {

constexpr float CameraSeconds = 0.3f, StopSeconds = 0.5f;
/// A press or release sooner than this after the last is dropped.
constexpr float DebounceSeconds = 0.05f;
constexpr float SecondsBeforeJudging = 0.6f, SecondsBeforeFreezing = 2;
constexpr float SpoutRate = 50;

}  // namespace

void ExtruderMachine::TubeJoint::Evaluate(float normalized) const {
    // With a rest angle of 10, a target of 40 and a factor of 0.5, a full bend of 1 gives 25
    // degrees.
    transform->SetLocalEuler(transform->LocalEuler().WithZ(Math::Mix(defaultAngle, targetAngle, factor * normalized)));
}

void ExtruderMachine::OnEnable() {
    InputHandler::OnDive.Subscribe(this, [this](bool isDive) { OnDive(isDive); });
    extruder->OnBeginExtrude.Subscribe(this, [this](ExtrudedTube&) { OnBeginExtrude(); });
    extruder->OnEndExtrude.Subscribe(this, [this](ExtrudedTube& tube) { OnEndExtrude(tube); });
}

void ExtruderMachine::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
    extruder->OnBeginExtrude.Unsubscribe(this);
    extruder->OnEndExtrude.Unsubscribe(this);
}

void ExtruderMachine::Launch() {
    Eye::Instance().DoCamera(eyeAnchor, CameraSeconds, false);
    // The delay lets the camera finish its move before OnLateUpdate starts to pin it to the anchor
    // each frame.
    After(CameraSeconds, [this] { isLaunch = true; });
}

Task ExtruderMachine::Stop() {
    isStopping = true;
    // Releases directly, since OnDive turns everything away once isStopping is set. The machine
    // keeps rolling during the wait, and the tube needs that movement to reach its last piece.
    SetPressing(false);
    co_await Wait(StopSeconds);
    isLaunch = false;
}

void ExtruderMachine::SetupCreationEffect(ParticleSystem& effect) {
    extruderParticleSystem = effect;
    ParticleSystemUtility::SetEmission(effect, false, true);
}

void ExtruderMachine::OnDive(bool isDive) {
    // lastTime changes only when an event is accepted, so dropped ones do not lengthen the pause.
    if (!isLaunch || isStopping || Time::Now() - lastTime <= DebounceSeconds) return;
    SetPressing(isDive);
    lastTime = Time::Now();
}

void ExtruderMachine::SetPressing(bool isPressing) {
    extruder->Extrude(Self().Parent(), isPressing);
    machineAnimator->SetBool("IsActive", isPressing);
}

void ExtruderMachine::OnBeginExtrude() {
    ParticleSystemUtility::SetEmission(*extruderParticleSystem, true, true);
    isExtrude = true;
    VibrationInitiator::Instance().UpdateVibrationByType(IngredientTypes::Nigiri);
    Sounds::Play(&Sounds::extrudeInit);
    Sounds::Play(&Sounds::extrudeLoop);
}

void ExtruderMachine::OnEndExtrude(ExtrudedTube& tube) {
    isExtrude = false;
    VibrationInitiator::Instance().StopVibration();
    ParticleSystemUtility::SetEmission(*extruderParticleSystem, false, true);
    nigiriPhase->CalculateResult();
    StartTask(SettleTube(tube));
    Sounds::Play(&Sounds::extrudeStop);
}

// Each tube has its own task, so a new press does not disturb the settling of the one before. Its
// pieces stop following their links 2.6 s after the release.
Task ExtruderMachine::SettleTube(Ref<ExtrudedTube> tube) {
    co_await Wait(SecondsBeforeJudging);
    nigiriPhase->CheckPerfect();
    co_await Wait(SecondsBeforeFreezing);
    tube->StopSimulate();
}

void ExtruderMachine::OnUpdate() {
    if (!isLaunch) return;
    Self().Translate(Vec3::Forward * (speed * Time::Delta()));
    BendSpout();
    if (!isExtrude) Sounds::StopAll(&Sounds::extrudeLoop);
}

// Each direction sets the other's clock, so a change halfway goes on from the present bend.
// Pressing leaves the bounce time at 1 minus the bend: let go at 0.7, the spring starts from 0.3.
// Springing back leaves the down time at the bend itself, where the next press picks it up. The
// clock also scales the easing: with a frame of 0.02 s and a time of 0.5, the step is 0.02 * 50 *
// 0.5 = 0.5 of the way to the curve.
void ExtruderMachine::BendSpout() {
    const float delta = Time::Delta();
    if (isExtrude) {
        normalizeTubeAngle =
            Math::Lerp(normalizeTubeAngle, tubeDown.Evaluate(tubeDownTime), delta * SpoutRate * tubeDownTime);
        tubeBounceTime = 1 - normalizeTubeAngle;
        tubeDownTime += delta * speedDownTube;
    } else {
        normalizeTubeAngle =
            Math::Lerp(normalizeTubeAngle, tubeBounce.Evaluate(tubeBounceTime), delta * SpoutRate * tubeBounceTime);
        tubeDownTime = normalizeTubeAngle;
        tubeBounceTime += delta * speedUpTube;
    }
    tubeBounceTime = Math::Clamp01(tubeBounceTime);
    for (const TubeJoint& joint : tubeJoints) joint.Evaluate(normalizeTubeAngle);
}

// Runs after OnUpdate has rolled the machine, so the camera takes the anchor's pose of this frame
// and does not trail behind.
void ExtruderMachine::OnLateUpdate() {
    if (!isLaunch) return;
    const Node& anchor = eyeAnchor->Self();
    Eye::Instance().Self().SetPrecisePosition(anchor.WorldMatrix().origin).SetRotation(anchor.Rotation());
}
