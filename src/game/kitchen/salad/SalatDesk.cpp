/*
 * Feeds the current food towards the knife while input is held and cuts it whenever one slice's
 * thickness has passed. Input only sets a flag and starts the shaking; OnUpdate does the work, and
 * the food itself keeps the distance since the last cut and the length that is left. The count of
 * cuts drives the progress bar and is read by the phase at the end.
 */
#include "game/kitchen/salad/SalatDesk.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/kitchen/salad/SalatFood.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

constexpr float FeedSpeed = 5;
/// A food that is less than this longer than one slice is used up.
constexpr float ShortestStub = 0.05f;
constexpr float ShakeDelay = 0.2f, ShakeInterval = 0.1f, ShakeSeconds = 0.2f, ShakeDegrees = 0.6f;
constexpr int ShakeVibrato = 20;

}  // namespace

void SalatDesk::OnStart() {
    const auto* knife = Database::Instance().GetSelectedItemByType<Inventory::Knife>();
    if (!knife) return;
    knifeAnimator = Instantiate(knife->foodCutPrefabSoft.Require(), KnifeParent).GetInChildren<Animator>();
}

void SalatDesk::OnEnable() {
    InputHandler::OnDive.Subscribe(this, [this](bool down) { OnTap(down); });
}

void SalatDesk::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
}

Salat::Food& SalatDesk::Food() const {
    return food->Self().Require<Salat::Food>();
}

void SalatDesk::SetProgressBar(PhaseProgressBar& bar, int total) {
    phaseProgressBar = bar;
    // The total may come in at zero or below when the foods are few; at least 1 keeps the division
    // in OnUpdate valid.
    allSlicesCount = std::max(total, 1);
}

// The flag is set even with no food on the board, so one that arrives while the screen is held is
// fed at once.
void SalatDesk::OnTap(bool down) {
    cutting = down;
    tapticCoroutine.Stop();
    if (down && hasFood) tapticCoroutine = StartTask(Shake());
}

Task SalatDesk::Shake() {
    co_await WaitReal(ShakeDelay);
    while (true) {
        co_await WaitReal(ShakeInterval);
        if (!hasFood) break;
        // A punch lasts 0.2 seconds but the next starts after 0.1, so the running one is finished
        // first and the turns don't add up.
        deskRotVibroTweeener.Complete();
        deskRotVibroTweeener =
            Tween::PunchRotation(deskTransform, Vec3::Left * ShakeDegrees, ShakeSeconds, ShakeVibrato);
    }
}

void SalatDesk::OnUpdate() {
    if (phaseProgressBar) phaseProgressBar->UpdatePgrogressBar(float(slicesCount) / float(allSlicesCount));
    if (!hasFood) return;
    Salat::Food& chopped = Food();
    chopped.Self().SetPosition(pointer->Position()).SetRotation(foodPos->Rotation());
    if (chopped.distance >= chopped.DistanceToCut) Slice();
    // With slices of 0.25 the food is used up below 0.30. One that is 1.0 long gives two counted
    // cuts, and then the rest falls together without being counted.
    if (chopped.CutLength() < chopped.DistanceToCut + ShortestStub) {
        hasFood = false;
        chopped.SeparateParts(true);
    }
    if (cutting) MovePoint(FeedSpeed);
}

void SalatDesk::Slice() {
    if (knifeAnimator) knifeAnimator->SetTrigger("Cut");
    Food().SeparateParts(false);
    DoSliceEffects();
    Sounds::Play(&Sounds::knockDefault);
    // Without this reset the next update would cut again at once.
    Food().distance = 0;
    ++slicesCount;
}

// The sign is turned because food is fed along its own -z. A speed of 5 is within the limit and
// gives -5 * 0.2 = -1 unit a second, or about four slices of 0.25.
void SalatDesk::MovePoint(float speed) {
    Food().MoveModelToKnife(Math::Clamp(-speed, -maxDelta, maxDelta) * DownSpeed);
}

void SalatDesk::DoSliceEffects() {
    VibrationInitiator::Instance().QuickVibrate();
    for (const Prefab<ParticleSystem>& effect : cutPS) Instantiate(effect, KnifeParent).startColor = Food().PSColor();
}
