/*
 * Shows a tutorial tip that waits, fades in, pulses and, unless it is everlasting, fades out
 * again. ShowTutor clears the previous tip, restores the defaults and starts ShowRoutine, then
 * returns the widget so that setters can be chained to the call. The setters for position, delay,
 * pulses and everlasting only store values, which the routine reads a frame later.
 */
#include "game/core/controls/WidgetTutorial.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/LocalizationText.h"

namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.3f;
constexpr float PulseSize = 0.2f;
constexpr float PulseSeconds = 1;

}  // namespace

void WidgetTutorial::Show(bool) {
    Self().SetActive(true);
}

void WidgetTutorial::Hide(bool immediately) {
    // A fade left running would take the next tip away with it.
    fade.Kill();
    if (immediately) return Self().SetActive(false);
    fade = Tween::Fade(*canvasGroup, 0, FadeOutSeconds).Ease(Ease::Flash).RealTime().OnComplete(this, [this] {
        // The pulse may have been killed part way, so the scale is put back once the tip has faded
        // out.
        Pulsing().SetLocalScale(1);
        Self().SetActive(false);
    });
}

WidgetTutorial& WidgetTutorial::ShowTutor(const std::string& text) {
    // Has to come before the node is activated, because an immediate stop deactivates it.
    StopTutoral(true);
    RestoreDefaults();
    Self().SetActive(true);
    canvasGroup->SetAlpha(0);
    showC = StartTask(ShowRoutine());
    tipLabel->SetKey(text);
    return *this;
}

void WidgetTutorial::StopTutoral(bool immediately) {
    showC.Stop();
    tweener.Kill();
    Hide(immediately);
}

void WidgetTutorial::RestoreDefaults() {
    tipLabel->Label().Box().SetAnchoredPosition(textPosition);
    tutorialImage->Self().SetActive(false);
    tutorialImage->Box().SetAnchoredPosition(imagePosition);
    // Going through the setters overwrites what the previous tip changed, while the default fields
    // stay as they were.
    SetWindowPosition(windowPosition).SetWindowColor(fieldColor, fieldColor.a).SetTextFontSize(fontSize);
    SetIsEverlasting(isEverlasting).SetDuration(loopsCount).SetDelay(delay);
}

Task WidgetTutorial::ShowRoutine() {
    // Gives the setters chained after ShowTutor time to run before their values are used.
    co_await NextFrame();
    RectTransform::Of(Self().Child(0)).SetAnchoredPosition(currentPosition);
    co_await WaitReal(currentDelay);
    fade = Tween::Fade(*canvasGroup, 1, FadeInSeconds).Ease(Ease::Flash).RealTime();
    tweener = Tween::PunchScale(Pulsing(), Vec3::All(PulseSize), PulseSeconds, 1, 1).RealTime();
    tweener.Loops(currentIsEverlasting ? Tween::Forever : currentLoopsCount);
    // Endless pulses would never complete, so the task ends here and the tip stays until it is
    // hidden or replaced.
    if (currentIsEverlasting) co_return;
    co_await tweener;
    Hide(false);
}

WidgetTutorial& WidgetTutorial::SetWindowPosition(Vec2 position) {
    currentPosition = position;
    return *this;
}

WidgetTutorial& WidgetTutorial::SetWindowColor(Color color, float colorAlpha) {
    tutorialField->SetTint(color.WithAlpha(colorAlpha));
    return *this;
}

WidgetTutorial& WidgetTutorial::SetTextFontSize(int size) {
    tipLabel->Label().style.size = float(size);
    return *this;
}

WidgetTutorial& WidgetTutorial::SetIsEverlasting(bool everlasting) {
    currentIsEverlasting = everlasting;
    return *this;
}

WidgetTutorial& WidgetTutorial::SetDuration(int pulses) {
    // Counts pulses, not seconds, though at PulseSeconds of 1 three pulses last about 3 s.
    currentLoopsCount = pulses;
    return *this;
}

WidgetTutorial& WidgetTutorial::SetDelay(float seconds) {
    currentDelay = seconds;
    return *this;
}

WidgetTutorial& WidgetTutorial::SetImage(SpritePtr sprite) {
    // A null sprite hides the image.
    tutorialImage->Self().SetActive(sprite != nullptr);
    tutorialImage->sprite = std::move(sprite);
    // Must follow the assignment, as the size comes from the sprite.
    tutorialImage->SetNativeSize();
    return *this;
}
