/*
 * Fades the widget through its canvas group. Both directions kill the running fade first, so that
 * an unfinished hide cannot switch off a widget that has just been shown again.
 */
#include "game/customers/reactions/props/WidgetNakedGirl.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace {
constexpr float FadeSeconds = 0.3f;
}

void WidgetNakedGirl::Show(bool) {
    fade.Kill();
    _photoRawImage->Self().SetLocalScale(1);
    // Cleared before activation, so the widget does not flash up at its old opacity.
    _canvasGroup->SetAlpha(0);
    Self().SetActive(true);
    fade = Tween::Fade(*_canvasGroup, 1, FadeSeconds);
}

void WidgetNakedGirl::Hide(bool immediately) {
    fade.Kill();
    if (immediately) return Self().SetActive(false);
    fade = Tween::Fade(*_canvasGroup, 0, FadeSeconds).OnComplete(this, [this] { Self().SetActive(false); });
}

UiImage& WidgetNakedGirl::PhotoRawImage() const {
    return *_photoRawImage;
}
