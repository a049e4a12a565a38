#pragma once

#include "game/rolling/hud/SlidingWidget.h"

class UiImage;
class UiText;

/// Shows the boost as a step from 1 to 4, and a bar that fills towards the next.
class WidgetXBoost : public SlidingWidget {
public:
    WidgetXBoost() : SlidingWidget(200) {}

    void Show(bool immediately) override;
    void ResetSystem();
    /// Takes the multiplier, in every step.
    void SetProgressValue(float progress);
    float ProgressFillAmount() const;

    /// One for each step; they repeat if there are too few.
    std::vector<Color> _xColors;
    Ref<UiImage> _progressFill;
    Ref<UiText> _xValue, _xTitle;
    /// What pulses at a step up.
    Ref<Node> _xDisplayInfo;
    /// The fill that it loses in a second when the bar starts over.
    float _speedOfFillReset = 4;

private:
    void UpdateX(int newValue);
    void TakeColor(int step);
    Task ResetProgressFill(float limit);

    TaskHandle _fillResetProcess;
    int _currentX = 0;
};
