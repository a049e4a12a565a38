/*
 * Fades a shade and, above it, a finger hint and a counter hint, in the order that the tutorial
 * calls for them. `Show` has to come first, since it switches the node on and clears both hints.
 */
#include "game/idle/tutorials/WidgetCrystalsTutor.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr float FadeSeconds = 0.3f, ShadeAlpha = 0.68f;

}  // namespace

void WidgetCrystalsTutor::Show(bool) {
    Self().SetActive(true);
    counterTutor->SetAlpha(0);
    fingerTutor->SetAlpha(0);
    // A fade-out may still be running, and its end would switch the widget off again.
    Tween::KillAll(shade);
    Tween::Fade(*shade, ShadeAlpha, FadeSeconds);
}

void WidgetCrystalsTutor::Hide(bool immediately) {
    if (!immediately) {
        // The node stays on until the shade has faded, and the second call then switches it off.
        Tween::Fade(*shade, 0, FadeSeconds).OnComplete(this, [this] { Hide(true); });
        return;
    }
    shade->SetAlpha(0);
    Self().SetActive(false);
}

void WidgetCrystalsTutor::ShowFingerTutor(const Node& buttonPos) {
    fingerRT->SetPosition(Canvas::Over(buttonPos.Position()));
    Tween::Fade(*fingerTutor, 1, FadeSeconds);
}

void WidgetCrystalsTutor::HideFingerTutor() {
    Tween::Fade(*fingerTutor, 0, FadeSeconds);
}

void WidgetCrystalsTutor::ShowCounterTutor() {
    Tween::Fade(*counterTutor, 1, FadeSeconds);
}

void WidgetCrystalsTutor::HideCounterTutor() {
    Tween::Fade(*counterTutor, 0, FadeSeconds);
}
