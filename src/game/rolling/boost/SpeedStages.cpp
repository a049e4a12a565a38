/*
 * Carries out what changes when the boost moves from one speed stage to another. XSystem calls
 * OnPrepare once with the rig, then OnExit on the old stage and OnEnter on the new one, and OnStay
 * while a stage is selected. The overrides call their base first, so speed, haptics and view are
 * set before particles and colours.
 */
#include "game/rolling/boost/SpeedStages.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/core/world/Environment.h"
#include "game/rolling/rig/CameraTarget.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"

namespace {

constexpr float ViewSeconds = 1, RecolourSeconds = 0.5f;

}  // namespace

void SpeedStage::OnPrepare(PlayerRoll& playerRoll) {
    _playerRoll = playerRoll;
}

void SpeedStage::OnEnter(int) {
    VibrationInitiator::Instance().UpdateVibrationByX(hapticLevel);
    _playerRoll->CameraFollower().UpdateSpeed(CameraBoost(), ViewSeconds);
    // The roll takes its speed here, so a value given to SetSpeed during a stage counts from the
    // next time the stage is entered.
    _playerRoll->Roll->SetMoveSpeed(rollSpeed);
}

void BoostStage::OnEnter(int direction) {
    SpeedStage::OnEnter(direction);
    ParticleSystemUtility::SetEmission(*speedParticle, true, true);
}

void BoostStage::OnExit(int) {
    ParticleSystemUtility::SetEmission(*speedParticle, false, true);
}

void BoostStage::OnStay() {
    speedParticle->Self().SetPosition(_playerRoll->Roll->Self().Position());
}

void Speed3::OnPrepare(PlayerRoll& playerRoll) {
    BoostStage::OnPrepare(playerRoll);
    // The kitchen's colours are read before this stage changes them, because OnExit fades back to
    // them.
    previusColorA = Environment::Instance().ColorA();
    previusColorB = Environment::Instance().ColorB();
}

void Speed3::OnEnter(int direction) {
    BoostStage::OnEnter(direction);
    Show(colorA, colorB, true);
}

void Speed3::OnExit(int direction) {
    BoostStage::OnExit(direction);
    Show(previusColorA, previusColorB, false);
}

void Speed3::Show(Color kitchenA, Color kitchenB, bool hasStreaks) {
    Environment::Instance().DoColorA(kitchenA, RecolourSeconds);
    Environment::Instance().DoColorB(kitchenB, RecolourSeconds);
    // The kitchen is recoloured even when the rig holds no roll; only the streaks need one.
    if (_playerRoll->Roll) _playerRoll->Roll->EmissionSpeed(hasStreaks);
}
