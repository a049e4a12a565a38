/*
 * Scales the Next button in after a delay and out at once, through one shared tween.
 */
#include "game/kitchen/noodles/WidgetNoodlesButton.h"

#include "game/core/controls/CustomButton.h"

namespace {

constexpr float ScaleSeconds = 0.3f, ShowDelay = 1.5f;

}  // namespace

void WidgetNoodlesButton::Show(bool /*immediately*/) {
    Self().SetActive(true);
    // Also cancels a hide in progress, whose completion would otherwise switch the node off after
    // this call.
    scaling.Kill();
    scaling = Tween::Scale(nextButton, 1, ScaleSeconds).Delay(ShowDelay);
}

void WidgetNoodlesButton::Hide(bool /*immediately*/) {
    scaling.Kill();
    scaling = Tween::Scale(nextButton, 0, ScaleSeconds).OnComplete(this, [this] { Self().SetActive(false); });
}

CustomButton& WidgetNoodlesButton::NextButton() const {
    return *nextButton;
}
