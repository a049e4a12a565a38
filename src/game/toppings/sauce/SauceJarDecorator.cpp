/*
 * Pours sauce while the jar is in use, draining it by the second and adding to the sauce phase's
 * progress. PrepareDecorate must come first, as it fills the jar and shuts the flow. Starting
 * opens the valve, and stopping or running dry closes it. The liquid's sway is updated whether or
 * not the jar pours.
 */
#include "game/toppings/sauce/SauceJarDecorator.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/order/GameCycle.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/toppings/sauce/SauceFluid.h"
#include "game/toppings/sauce/SaucePhase.h"
#include "game/toppings/stream/SauceFlow.h"

namespace {

constexpr float OpeningSeconds = 0.1f, ClosingSeconds = 0.3f, SloshRate = 20;

}  // namespace

void SauceJarDecorator::PrepareDecorate() {
    SetDripping(false);
    flowEmiter->isActive = false;
    flowEmiter->valve = 0;
    ShowCap(true);
    currentAmount = amount;
    if (sauceFluid) sauceFluid->SetFluidAmount(1);
    // Gives Slosh a starting point, so the first frame does not read a jump as speed.
    position = Self().Position();
}

void SauceJarDecorator::StartDecorate() {
    const Ref<Node> phase = GameCycle::Instance().currentPhaseTransform;
    // Stays null when no sauce phase is running; the jar then pours without filling a bar.
    saucePhase = phase ? phase->Get<SaucePhase>() : nullptr;
    CheckForMainEffect();
    ShowCap(false);
    if (currentAmount <= 0) return;

    flowEmiter->isActive = true;
    // Drops a closing tween, whose completion would switch the reopened flow off.
    valveTweener.Kill();
    valveTweener = flowEmiter->DoValve(1, OpeningSeconds).Ease(Ease::OutSine);
    SetDripping(true);
    isEmit = true;
}

void SauceJarDecorator::StopDecorate() {
    ShowCap(true);
    CloseValve();
}

void SauceJarDecorator::OnReturnDecorator() {
    // Shut for good, or a valve still closing would dribble all the way back to the box.
    StopDecorate();
    valveTweener.Complete();
}

void SauceJarDecorator::CloseValve() {
    valveTweener.Kill();
    valveTweener = flowEmiter->DoValve(0, ClosingSeconds).Ease(Ease::OutSine).OnComplete(this, [this] {
        // The emitter stays active while the valve eases shut, so the stream thins out before it
        // ends.
        flowEmiter->isActive = false;
    });
    SetDripping(false);
    isEmit = false;
}

void SauceJarDecorator::OnUpdate() {
    const float seconds = Time::Delta();
    // Slosh divides by the frame time.
    if (seconds <= 0) return;
    Slosh(seconds);
    if (isEmit) Pour(seconds);
}

void SauceJarDecorator::Slosh(float seconds) {
    // Old position minus new gives the reversed velocity. A 0.02 s frame moves the smoothed value
    // 40% of the way to it.
    velocity = Vec3::Lerp(velocity, (position - Self().Position()) / seconds, seconds * SloshRate);
    position = Self().Position();
    if (sauceFluid) sauceFluid->SetFluidWobble(velocity, currentAmount > 0);
}

void SauceJarDecorator::Pour(float seconds) {
    if (sauceFluid) sauceFluid->SetFluidAmount(currentAmount / amount);
    currentAmount = Math::Max(0, currentAmount - seconds);
    // The clamp above makes this exact comparison work. The frame that empties the jar adds
    // nothing to the bar.
    if (currentAmount == 0) {
        CloseValve();
    } else if (saucePhase) {
        saucePhase->AddDecoratingAmount(speedFillBar * seconds);
    }
}

void SauceJarDecorator::SetDripping(bool isOn) {
    if (fluidParticle) ParticleSystemUtility::SetEmission(*fluidParticle, isOn, true);
}

void SauceJarDecorator::ShowCap(bool isShown) {
    if (cap) cap->SetActive(isShown);
}
