/*
 * Sweeps the sky across the screen and deactivates it at the end, which is why Hide can leave a
 * running sweep alone.
 */
#include "game/idle/city/ScreenSkyTransition.h"

#include "engine/ui/RectTransform.h"

void ScreenSkyTransition::Hide(bool) {
    if (!sweep.IsActive()) Self().SetActive(false);
}

void ScreenSkyTransition::Sweep(float from, float to, float duration) {
    // An earlier sweep's completion would hide the sky in the middle of this one.
    sweep.Kill();
    sweep = _sky->SetAnchoredPosition({0, from}).TweenAnchoredY(to, duration);
    sweep.OnComplete(this, [this] { Self().SetActive(false); });
}
