#pragma once

#include "game/toppings/sauce/SauceDecorator.h"

class ParticleSystem;
class SauceFlow;
class SauceFluid;
class SaucePhase;

/// A jar that pours while the finger drags, until it is empty.
class SauceJarDecorator : public SauceDecorator {
public:
    void PrepareDecorate() override;
    void StartDecorate() override;
    void StopDecorate() override;
    void OnReturnDecorator() override;

    Ref<SauceFlow> flowEmiter;
    /// Shown while it does not pour; optional, as are the next two.
    Ref<Node> cap;
    Ref<SauceFluid> sauceFluid;
    Ref<ParticleSystem> fluidParticle;
    /// Seconds of pouring in a full jar, and those left.
    float amount = 20;
    float currentAmount = 0;
    /// The share of the bar that a second of pouring fills.
    float speedFillBar = 1;

private:
    void OnUpdate() override;
    void Slosh(float seconds);
    void Pour(float seconds);
    void CloseValve();
    void SetDripping(bool isOn);
    void ShowCap(bool isShown);

    Tween valveTweener;
    bool isEmit = false;
    Ref<SaucePhase> saucePhase;
    /// Smoothed, and against the jar's motion: the way the liquid leans.
    Vec3 velocity;
    Vec3 position;
};
