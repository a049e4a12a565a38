/*
 * Shows and hides the overlay that teaches holding the finger down. One flag lasts as long as this
 * screen and another is saved with the player, and either one keeps the overlay from being shown.
 */
#include "game/fish/nigiri/ScreenNigiriTutorials.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/save/PlayerData.h"

namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

// The argument is ignored: the screen switches at once either way.
void ScreenNigiriTutorials::Show(bool) {
    Self().SetActive(true);
    HideOverlays();
}

void ScreenNigiriTutorials::Hide(bool) {
    HideOverlays();
    Self().SetActive(false);
}

void ScreenNigiriTutorials::HideOverlays() {
    _holdToPlayTutorial->Self().SetActive(false);
    _swipeToPlayTutorial->Self().SetActive(false);
}

void ScreenNigiriTutorials::ShowHoldToPlayTutorial() {
    if (_isHoldTutorialSkipped || PlayerData::Instance().tutorials.Value().isShowedNigiriHold) return;
    // Made transparent before it is switched on, so that it fades in from nothing.
    _holdToPlayTutorial->SetAlpha(0);
    _holdToPlayTutorial->Self().SetActive(true);
    Tween::Fade(*_holdToPlayTutorial, 1, FadeSeconds);
}

void ScreenNigiriTutorials::HideHoldToPlayTutorial() {
    auto& tutorials = PlayerData::Instance().tutorials;
    tutorials.Value().isShowedNigiriHold = true;
    tutorials.Save();
    // Set as soon as the hiding begins, so a later call to show it does nothing even while the
    // fade still runs.
    _isHoldTutorialSkipped = true;
    Tween::Fade(*_holdToPlayTutorial, 0, FadeSeconds).OnComplete(this, [this] {
        // Only after the fade, as switching the node off earlier would cut it short.
        _holdToPlayTutorial->Self().SetActive(false);
    });
}
