/*
 * Shows progress in two parts that can move apart: the fill image, and the slider with its handle,
 * which a flight of diamonds pushes on step by step. `CurrentProgressValue` reports the fill,
 * while a flight starts from the slider's value. `diamondFlight` marks a flight as under way, and
 * a second one is refused until it ends.
 */
#include "game/idle/progress/WidgetIdleProgress.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/idle/progress/IdleProgress.h"
#include "sdk/MoxKit.h"

void WidgetIdleProgress::Show(bool) {
    if (IdleProgress::Instance().IsBarFinished() || MoxKit::gameConfig().is_myshlang_system_enable == 1) return;
    constexpr float Seconds = 0.3f;
    _progressTransform->SetLocalScale(0);
    _progressPresentTransform->SetLocalScale(0);
    Self().SetActive(true);
    Tween::Sequence(this)
        .Append(Tween::Scale(_progressTransform, 1, Seconds))
        .Append(Tween::Scale(_progressPresentTransform, 1, Seconds))
        .Join(Tween::LocalRotate(_progressPresentTransform, {0, 0, 1}, Seconds, RotateMode::Beyond360));
}

void WidgetIdleProgress::SetProgress(float progress, bool updateSlider) {
    _progressFill->SetFillAmount(progress);
    // Without `updateSlider` the handle stays back for the diamonds to push; a progress of 0
    // returns it to the start all the same.
    if (updateSlider || progress == 0) _sliderInfo->SetValue(progress);
}

Node& WidgetIdleProgress::FocusItem() const {
    return _focusItem->Self();
}

float WidgetIdleProgress::CurrentProgressValue() const {
    return _progressFill->FillAmount();
}

void WidgetIdleProgress::StartSpawnDiamondsProcess(const Node& spawnPoint, float targetValue, int count) {
    if (diamondFlight.IsRunning()) return;
    VibrationInitiator::Instance().QuickVibrate();
    const IconFlight flight{_moneyParticlesPrefab,         Self(), spawnPoint.Position(), {}, count, _delayParticleMove,
                            [this] { ProgressBarPunch(); }};
    diamondFlight = StartTask(SpawnMoneyProcess(flight, (targetValue - _sliderInfo->Value()) / float(count)));
}

Task WidgetIdleProgress::SpawnMoneyProcess(IconFlight flight, float step) {
    for (int index = 0; index < flight.count - 1; ++index) {
        // Read again for each diamond, because the handle has moved a step since the last.
        flight.to = _sliderInfo->handle->Self().Position();
        flight.Launch(index).SetSiblingIndex(0);
        _sliderInfo->SetValue(_sliderInfo->Value() + step);
        co_await Wait(IconFlight::Interval);
    }
    // Keeps the flight running a second longer, so a new one cannot start straight after the last
    // launch.
    co_await Wait(1);
}

void WidgetIdleProgress::ProgressBarPunch() {
    if (_focusItem && !_tweener.IsPlaying()) _tweener = Tween::PunchScale(_focusItem, Vec3::All(0.05f), 0.04f);
}
