/*
 * Fades the finger hint in and out while the finger pulses without end; switching the node off is
 * what stops the pulse.
 */
#include "game/fish/cleaning/WidgetTutorialFishCutting.h"

#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float PulseSize = 0.2f, PulseSeconds = 0.6f;
constexpr float FadeInSeconds = 0.5f, FadeOutSeconds = 0.4f;

}  // namespace

void WidgetTutorialFishCutting::Show(bool) {
    Self().SetActive(true);
    pulse.Kill();
    pulse = Tween::PunchScale(_touchOnFinger, Vec3::All(PulseSize), PulseSeconds, 0, 1).Loops(Tween::Forever);
    for (const Ref<CanvasGroup>& group : _canvasGroups) {
        group->SetAlpha(0);
        Tween::Fade(*group, 1, FadeInSeconds);
    }
}

void WidgetTutorialFishCutting::Hide(bool immediately) {
    if (immediately) return Self().SetActive(false);
    for (const Ref<CanvasGroup>& group : _canvasGroups) {
        // The node must stay active until a fade has ended, or the hint would vanish at once. The
        // fades are equally long, so they end together.
        Tween::Fade(*group, 0, FadeOutSeconds).OnComplete(this, [this] { Self().SetActive(false); });
    }
}
