/*
 * Fades the curtain in and out on real time, with one tween at a time in `fade`.
 */
#include "game/idle/room/BlackScreen.h"

#include "engine/ui/CanvasGroup.h"

void BlackScreen::Show(bool) {
    showed = true;
    Self().SetActive(true);
    // A hide still under way would end in `Hide(true)` and switch the node off.
    fade.Kill();
    CanvasGroup& group = Self().Require<CanvasGroup>();
    group.SetAlpha(0);
    fade = Tween::Fade(group, 1, FadeSeconds).RealTime();
}

void BlackScreen::Hide(bool immediately) {
    CanvasGroup& group = Self().Require<CanvasGroup>();
    fade.Kill();
    if (immediately) {
        showed = false;
        group.SetAlpha(0);
        Self().SetActive(false);
    } else {
        // Waits 0.3 seconds and then fades for 0.3, so the curtain is gone after 0.6.
        fade =
            Tween::Fade(group, 0, FadeSeconds).Delay(FadeSeconds).RealTime().OnComplete(this, [this] { Hide(true); });
    }
}
