/*
 * Shows and hides the scraping screen, with one tween shared by both directions.
 */
#include "game/fish/cleaning/ScreenFishCleaning.h"

#include "engine/ui/UiImage.h"

namespace {

constexpr float ScaleSeconds = 0.4f;

}  // namespace

void ScreenFishCleaning::Show(bool) {
    Self().SetActive(true);
    SetProgressBarFillAmount(0);
    // A shrink from an earlier Hide must not finish now, as its end would switch the screen off
    // again.
    scaling.Kill();
    scaling = Tween::Scale(progressBar, 1, ScaleSeconds);
}

void ScreenFishCleaning::Hide(bool immediately) {
    scaling.Kill();
    if (immediately) return Self().SetActive(false);
    scaling = Tween::Scale(progressBar, 0.f, ScaleSeconds).OnComplete(this, [this] { Self().SetActive(false); });
}

void ScreenFishCleaning::SetProgressBarFillAmount(float amount) {
    progressBarFill->SetFillAmount(amount);
}
