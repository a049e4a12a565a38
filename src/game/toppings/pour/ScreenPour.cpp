/*
 * Fades in the pour hint and brings up the Next button, then takes the button away and clears the
 * stray food. Both directions share one button tween.
 */
#include "game/toppings/pour/ScreenPour.h"

#include "engine/ui/UiImage.h"
#include "game/toppings/pour/StrayFood.h"

namespace {

constexpr float ButtonSeconds = 0.3f, ButtonDelay = 1.5f;
constexpr float HintSeconds = 0.4f, FingerDelay = 0.2f, FingerSeconds = 0.3f;

}  // namespace

void ScreenPour::Show(bool) {
    holdtoPour->SetTint(Color::White.WithAlpha(0));
    finger->SetLocalScale(0);
    Self().SetActive(true);

    nextButton->SetIsClickable(true);
    // Stops a hide still running, which would otherwise end by deactivating the screen.
    buttonTween.Kill();
    // The button is full size 1.8 s after the screen shows: 1.5 of delay and 0.3 of growth.
    buttonTween = Tween::Scale(nextButton, 1, ButtonSeconds).Delay(ButtonDelay);
    StartTask(ShowHint());
}

void ScreenPour::Hide(bool) {
    if (!Self().ActiveSelf()) return;
    buttonTween.Kill();
    buttonTween = Tween::Scale(nextButton, 0, ButtonSeconds).OnComplete(this, [this] {
        Self().SetActive(false);
        StrayFood::DestroyAll();
    });
}

Task ScreenPour::ShowHint() {
    Tween::Fade(*holdtoPour, 1, HintSeconds);
    co_await Wait(FingerDelay);
    Tween::Scale(finger, 1, FingerSeconds);
}
