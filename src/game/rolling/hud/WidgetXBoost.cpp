/*
 * Turns a multiplier into a step, shown as label and colour, and a fill towards the next step. A
 * change of step starts a task that drains the bar down to the new fill; while it runs, the task
 * alone writes the fill.
 */
#include "game/rolling/hud/WidgetXBoost.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"

void WidgetXBoost::Show(bool) {
    const LevelData& level = *Runtime::Instance().CurrentLevelData();
    const bool isBonus = level.LevelType() == LevelData::LevelTypes::Bonus;
    if (isBonus && level.OrderType() != LevelData::LevelOrderType::ROLL) return;
    SlideIn();
    ResetSystem();
}

void WidgetXBoost::ResetSystem() {
    _currentX = 0;
    _xValue->SetText("1");
    _progressFill->SetFillAmount(0);
    TakeColor(0);
}

float WidgetXBoost::ProgressFillAmount() const {
    return _progressFill->FillAmount();
}

void WidgetXBoost::SetProgressValue(float progress) {
    if (!Self().IsActive()) return;
    const float value = Math::Max(progress, 0);
    const int step = int(value);
    // A progress of 2.3 gives step 2 and a fill of 0.3, with the label reading 3.
    const float fill = value > 1 ? value - step : value;
    // Compared before `UpdateX` stores the new step. A drain under way is restarted so that it
    // heads for the latest fill.
    if (step != _currentX || _fillResetProcess.IsRunning()) {
        _fillResetProcess.Stop();
        _fillResetProcess = StartTask(ResetProgressFill(fill));
    }
    UpdateX(step);
    if (!_fillResetProcess.IsRunning()) _progressFill->SetFillAmount(fill);
}

void WidgetXBoost::UpdateX(int newValue) {
    if (newValue == _currentX) return;
    if (newValue > _currentX) Tween::PunchScale(_xDisplayInfo, Vec3::All(0.2f), 0.2f, 10, 1);
    _currentX = newValue;
    _xValue->SetText(std::to_string(newValue + 1));
    TakeColor(newValue);
}

void WidgetXBoost::TakeColor(int step) {
    // Needs at least one colour, as the list's size is the divisor.
    const Color color = _xColors[step % _xColors.size()];
    _progressFill->SetTint(color);
    _xValue->SetTint(color);
    _xTitle->SetTint(color);
}

Task WidgetXBoost::ResetProgressFill(float limit) {
    while (ProgressFillAmount() > limit) {
        _progressFill->SetFillAmount(ProgressFillAmount() - _speedOfFillReset * Time::Delta());
        co_await NextFrame();
    }
    // The last frame's step may overshoot, so the fill is set exactly. From 0.9 to 0.3 at a speed
    // of 4 takes about 0.15 seconds.
    _progressFill->SetFillAmount(limit);
}
