/*
 * Pours soup into the bowl while input is held. A press tilts the kettle, then opens the stream
 * and makes waves until the release; meanwhile each update schedules a fill step that runs once
 * the soup has had time to fall. Launch must come before the first pour, because it finds the bowl
 * that the waves and the fill steps use.
 */
#include "game/kitchen/soup/Kettle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/order/GameCycle.h"
#include "game/kitchen/dishes/ServingDish.h"
#include "game/kitchen/soup/KettlePhase.h"
#include "game/kitchen/soup/SoupFill.h"
#include "game/kitchen/soup/WaterCollision.h"
#include "game/screens/hud/PhaseProgressBar.h"
#include "game/toppings/stream/SauceFlow.h"

namespace {

constexpr float PourDelay = 0.3f, OpenSeconds = 0.1f, CloseSeconds = 0.3f;
constexpr float SecondsBetweenWaves = 0.15f, WaveStrength = 13;

}  // namespace

void Kettle::OnCreate() {
    flowEmiter->isActive = false;
    flowEmiter->valve = 0;
}

void Kettle::OnEnable() {
    InputHandler::OnDive.Subscribe(this, [this](bool dive) { Pour(dive); });
}

void Kettle::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
}

void Kettle::Launch() {
    soupFill = ServingDish::Required().Transform().Require<SoupFill>();
    // The effect is made only here, so SetWaterPS has no influence after Launch.
    if (waterPS) waterPSTransform = Instantiate(waterPS, waterPSPivot->Position(), Quat::Identity, waterPSPivot);
}

void Kettle::SetStreamColor(Color color) {
    flowEmiter->Self().Require<MeshRenderer>().OwnMaterial().SetMainColor(color);
}

void Kettle::SetProgressBar(PhaseProgressBar& bar) {
    progressBar = bar;
}

void Kettle::SetPSEmissionActive(bool active) {
    if (!waterPSTransform) return;
    for (ParticleSystem* system : waterPSTransform->GetAllInChildren<ParticleSystem>()) {
        system->emission = active;
        if (active) system->Play(false);
    }
}

void Kettle::OnUpdate() {
    // Steam rises however the kettle is tilted.
    if (waterPSTransform) waterPSTransform->SetRotation(Quat::Identity);
    // The level follows the stream by fillDelay: with the defaults a two-second pour adds about
    // 0.4, starting 0.3 seconds after the stream opens and ending 0.3 seconds after it shuts. No
    // step is scheduled while time stands still.
    if (isPour && Time::Delta() > 0) After(fillDelay, [this] { FillStep(); });
}

void Kettle::Pour(bool dive) {
    // Stopping the task first means that a tap shorter than the delay never opens the stream, and
    // that a new press can't leave two wave loops running.
    startPourCoroutine.Stop();
    if (dive) {
        startPourCoroutine = StartTask(StartPour());
    } else {
        StopPour();
    }
}

void Kettle::DisableKettle() {
    // The release has to be made by hand, for once disabled the kettle no longer hears the input.
    Pour(false);
    SetEnabled(false);
}

Task Kettle::StartPour() {
    Tilt(pourRotation);
    // By default the tilt also takes 0.3 seconds, so the stream opens as the kettle reaches its
    // pouring angle.
    co_await WaitReal(PourDelay);
    isPour = flowEmiter->isActive = true;
    TurnValve(1, OpenSeconds);
    // The loop has no end of its own; Pour stops it through the task handle.
    while (true) {
        MakeWave();
        co_await Wait(SecondsBetweenWaves);
    }
}

void Kettle::StopPour() {
    isPour = flowEmiter->isActive = false;
    TurnValve(0, CloseSeconds);
    Tilt(idleRotation);
}

void Kettle::Tilt(Vec3 rotation) {
    // A tilt still under way is dropped, so that two tweens don't turn the pivot against each
    // other.
    rotationTweener.Kill();
    rotationTweener = Tween::LocalRotate(kettlePivot, rotation, timeOfRotate);
}

void Kettle::TurnValve(float valve, float seconds) {
    valveTweener.Kill();
    valveTweener = flowEmiter->DoValve(valve, seconds).Ease(Ease::OutSine);
}

void Kettle::MakeWave() {
    Node& surface = soupFill->SoupPlane();
    // The surface rises as the bowl fills, so the landing point takes its height anew for each
    // wave. A point outside the bowl makes no wave.
    PSPos.y = surface.Position().y;
    if (soupFill->IsInSoupSphere(PSPos)) surface.Require<WaterCollision>().DoWave(PSPos, WaveStrength);
}

void Kettle::FillStep() {
    fillAmount += fillSpeed * Time::Delta();
    soupFill->SetFill(fillAmount);
    // Past FullEnough the bar jumps to full, while the bowl goes on filling by the true amount.
    if (progressBar) progressBar->UpdatePgrogressBar(fillAmount > KettlePhase::FullEnough ? 1 : fillAmount);
}
