/*
 * Shakes a dispenser in a loop of down and up strokes, dropping sprinkles at the bottom of each.
 * StartDecorate raises a flag that the loop checks between shakes, so a stroke in progress
 * finishes first. Each shake with fuel left adds to the decorating phase. A timer brings up the
 * move tip when no shake has ended for a while.
 */
#include "game/toppings/shakers/SprinkleDecorator.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/toppings/pour/ToppingTips.h"
#include "game/toppings/shakers/DecorationPhase.h"
#include "game/toppings/shakers/Sprinkles.h"

namespace {

constexpr float StrokeDegrees = 30;

}  // namespace

void SprinkleDecorator::StartDecorate() {
    CheckForMainEffect();
    isShaking = true;
    // A press during a running shake only raises the flag; a second loop would fight over the same
    // tweens.
    if (shakeIsComplete) StartTask(Shake());
}

void SprinkleDecorator::OnReturnDecorator() {
    StopTasks();
    rotationTweener.Kill();
    moveTweener.Kill();
    // The stopped task cannot set this itself, and without it the next StartDecorate would not
    // start a loop.
    shakeIsComplete = true;
}

Task SprinkleDecorator::Shake() {
    while (isShaking) {
        shakeIsComplete = false;
        StartStroke(-StrokeDegrees, -diveDistanse, downShakingTime);
        moveTweener.Ease(shakeCurve);
        co_await rotationTweener;

        Puff();
        SpawnSprinkles();

        StartStroke(StrokeDegrees, diveDistanse, upShakingTime);
        co_await rotationTweener;
        co_await WaitReal(delayBetweenShakes);

        // Clears the flag and takes down the tip in one step, and only if this shaker put it up.
        if (std::exchange(_isTutorialActivated, false)) ToppingTips::Stop();
        _lastTimeTutorial = Time::Now();
        shakeIsComplete = true;
    }
}

void SprinkleDecorator::StartStroke(float degrees, float rise, float seconds) {
    // Added to the current angle, so -30 and then +30 degrees bring the shaker back to its pose.
    rotationTweener = Tween::LocalRotate(this, {0, 0, degrees}, seconds, RotateMode::LocalAdd);
    moveTweener = Tween::MoveY(this, Self().Position().y + rise, seconds);
}

void SprinkleDecorator::Puff() {
    if (!sprinklesParticlePrefab) return;
    Instantiate(sprinklesParticlePrefab, spawnParticlePosition->Position(), Quat::Identity, this).startColor =
        particlesColor;
    Sounds::Play(&Sounds::noSprinkles);
}

void SprinkleDecorator::SpawnSprinkles() {
    // An empty shaker still moves and puffs, but drops nothing and earns no progress.
    if (fuel <= 0) return;
    VibrationInitiator::Instance().QuickVibrate();
    for (int i = 0; i < sprinklesCountForShake; ++i) {
        Node& piece = Sprinkles::CreateNear(sprinkles, spawnParticlePosition->Position(), sprinkleRadius);
        const Vec3 sideways{Random().Range(-1, 1), 0, Random().Range(-1, 1)};
        piece.Require<Rigidbody>().AddImpulse(sideways * _forceSpawnBoost);
        Sounds::Play(&Sounds::spawnSprinkle);
    }
    // Progress and fuel count shakes, not pieces: fuel 3 with 5 sprinkles a shake gives 15 pieces
    // and three additions.
    GameCycle::Instance().currentPhaseTransform->Require<DecorationPhase>().AddDecoratingAmount(amountForOneDecorating);
    --fuel;
}

void SprinkleDecorator::OnUpdate() {
    if (!DecorationPhase::_isInFocus) return;
    if (!_isTutorialActivated && Time::Now() - _lastTimeTutorial > _delayBetweenTutorials) {
        ToppingTips::ShowMove(_tutorialSprite);
        _isTutorialActivated = true;
    }
    // Keeps the clock fresh while the tip is up, so the wait starts over once it goes.
    if (_isTutorialActivated) _lastTimeTutorial = Time::Now();
}
