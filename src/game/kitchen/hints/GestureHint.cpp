/*
 * Fades all the hint's canvas groups together, killing any fade still running on them first.
 */
#include "game/kitchen/hints/GestureHint.h"

#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float FadeInSeconds = 0.5f, FadeOutSeconds = 0.4f;

}  // namespace

void GestureHint::Show(bool /*immediately*/) {
    isFadingOut = false;
    Self().SetActive(true);
    for (const Ref<CanvasGroup>& group : _canvasGroups) {
        Tween::KillAll(group);
        group->SetAlpha(0);
        Tween::Fade(*group, 1, FadeInSeconds);
    }
}

void GestureHint::Hide(bool immediately) {
    if (immediately) Self().SetActive(false);
    // An immediate hide has just made the node inactive, so it ends here too. A repeated call lets
    // the running fade finish instead of restarting it.
    if (!Self().ActiveSelf() || isFadingOut) return;
    isFadingOut = true;
    for (const Ref<CanvasGroup>& group : _canvasGroups) {
        Tween::KillAll(group);
        Tween::Fade(*group, 0, FadeOutSeconds).OnComplete(this, [this] { Self().SetActive(false); });
    }
}
