/*
 * Compares the camera's z with the curtain's at each update and opens or closes once when the
 * trigger distance is crossed, with isEnter remembering the current side. With an animator the
 * movement drives its openProgress value; without one the two halves are scaled along z.
 */
#include "game/screens/hud/Curtain.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/world/Eye.h"

namespace {

constexpr float SwingSeconds = 2.5f, QuickSeconds = 0.5f;
constexpr float MuffleSeconds = 0.05f;

}  // namespace

void Curtain::OnCreate() {
    target = Eye::Instance().MainCamera().Self();
    if (_curtainAnimator) return;
    if (Runtime::Instance().CurrentLevelData()->OrderType() != LevelData::LevelOrderType::ROLL) Self().SetActive(false);
}

void Curtain::OnUpdate() {
    const float distance = std::abs(target->Position().z - Self().Position().z);
    // Both tests are strict, so at exactly the trigger distance the curtain keeps its state: with
    // a trigger of 100 it opens at 99 and closes at 101.
    if (!isEnter && distance < distanceTrigger) Open();
    if (isEnter && distance > distanceTrigger) Close();
}

void Curtain::Open() {
    isEnter = true;
    if (!_curtainAnimator) return ScaleHalves(0);
    Animate(0, 1, SwingSeconds);
    Sounds::Play(&Sounds::curtainOpen);
    AudioManager::Instance().sfx.MusicTransition(MuffleSeconds, SwingSeconds);
}

void Curtain::Close() {
    isEnter = false;
    if (!_curtainAnimator) return ScaleHalves(1);
    Animate(1, 0, QuickSeconds);
}

void Curtain::Animate(float from, float to, float seconds) {
    // A swing still running would go on writing openProgress against the new one.
    leftTweener.Kill();
    leftTweener = Tween::Value(this, from, to, seconds,
                               [this](float progress) { _curtainAnimator->SetFloat("openProgress", progress); });
}

void Curtain::ScaleHalves(float width) {
    leftTweener.Kill();
    rightTweener.Kill();
    leftTweener = Tween::ScaleZ(left, width, QuickSeconds);
    rightTweener = Tween::ScaleZ(right, width, QuickSeconds);
}
