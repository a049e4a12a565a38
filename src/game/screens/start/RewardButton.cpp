/*
 * Runs two endless tasks, a double beat and a sweeping shine, and restarts both whenever Active is
 * called. ResetState goes through Active, so a button that is put back also beats and shines
 * again.
 */
#include "game/screens/start/RewardButton.h"

#include "engine/ui/RectTransform.h"

namespace {

constexpr float BlinkEndX = 700;

Tween Beat(Node& button) {
    return Tween::PunchScale(button, Vec3::All(0.08f), 0.6f, 0).RealTime();
}

}  // namespace

void RewardButton::Active() {
    StartLevelButton::Active();
    // Without this, a second call would leave two of each loop running.
    StopTasks();
    StartTask(Pulsing());
    StartTask(Blinking());
}

void RewardButton::ResetState() {
    StartLevelButton::ResetState();
    Active();
}

Task RewardButton::Pulsing() {
    co_await WaitReal(0.5f);
    for (;;) {
        co_await Beat(Self());
        // Not awaited, so the 1.5 seconds below include this beat's 0.6 and leave 0.9 of rest.
        Beat(Self());
        co_await WaitReal(1.5f);
    }
}

Task RewardButton::Blinking() {
    for (;;) {
        co_await blink->TweenAnchoredX(BlinkEndX, 0.5f).Ease(Ease::Linear).RealTime();
        co_await WaitReal(2);
        blink->SetAnchoredPosition({0, blink->AnchoredPosition().y});
    }
}

Task RewardButton::Press() {
    // Ends a beat under way, which would work on the same scale as the shrinking.
    Tween::KillAll(Self());
    Tween::Sequence(Self()).Append(Tween::Scale(this, 1.2f, 0.1f)).Append(Tween::Scale(this, 0, 0.3f)).RealTime();
    // Runs without waiting for the 0.4 seconds of shrinking.
    InvokeOnClickAction();
    co_return;
}
