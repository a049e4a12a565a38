/*
 * Cross-fades the city tutorial's texts so that one step at most is shown, with the restaurants'
 * plates back when none is.
 */
#include "game/idle/city/BigCityUITutorial.h"

#include "engine/ui/CanvasGroup.h"

namespace {

void SetShown(CanvasGroup& group, bool shown, bool immediatly) {
    const auto settle = [&group, shown] {
        group.SetAlpha(shown ? 1 : 0);
        group.Self().SetActive(shown);
    };
    // A fade still running would otherwise end later and settle the group into its old state.
    Tween::KillAll(group);
    if (immediatly) return settle();
    // A group must be active for its fade-in to be seen, while one that fades out stays active
    // until settle.
    if (shown) group.Self().SetActive(true);
    Tween::Fade(group, shown ? 1 : 0, 0.3f).OnComplete(group, settle);
}

}  // namespace

void BigCityUITutorial::ActivateStep(int step, bool immediatly) {
    if (_tutorialSteps.empty()) return;
    // NoStep is -1 and matches no index, so it hides each text and shows the plates.
    SetShown(*_restaurantInfoPanel, step == NoStep, immediatly);
    for (int i = 0; i < int(_tutorialSteps.size()); ++i) SetShown(*_tutorialSteps[size_t(i)], i == step, immediatly);
}
