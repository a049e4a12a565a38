/*
 * Slides the home button into view on Show and handles both buttons: home leads, after a short
 * nudge, to the pause screen's menu action, while pause stops game time and opens the pause
 * screen.
 */
#include "game/screens/hud/GameplayDisplay.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/Motion.h"
#include "game/screens/hud/ScreenPauseGame.h"

namespace {

constexpr float HomeHiddenY = 200, HomeShownY = -125;
constexpr float SlideSeconds = 0.5f;

}  // namespace

void GameplayDisplay::OnCreate() {
    homeButton->onClick.Subscribe(this, [this] { OnHomeButton(); });
    _pauseButton->onClick.Subscribe(this, [this] { OnPauseButton(); });
}

void GameplayDisplay::Show(bool) {
    // Undoes the lock that OnHomeButton leaves behind, so the button works again when the display
    // returns.
    homeButton->interactable = true;
    RectTransform& home = RectTransform::Of(homeButton);
    home.SetAnchoredPosition({home.AnchoredPosition().x, HomeHiddenY}).TweenAnchoredY(HomeShownY, SlideSeconds);
    Self().SetActive(true);
}

void GameplayDisplay::Hide(bool) {
    Self().SetActive(false);
}

void GameplayDisplay::OnHomeButton() {
    // Locked before the nudge starts, since a second tap during it could call OnMenu twice.
    homeButton->interactable = false;
    Motion::Nudge(homeButton).RealTime().OnComplete(this, [] {
        UIScreens::Instance().GetElement<ScreenPauseGame>()->OnMenu();
    });
}

void GameplayDisplay::OnPauseButton() {
    VibrationInitiator::Instance().QuickVibrate();
    Time::SetScale(0);
    UIScreens::Instance().GoToScreen(TypeScreen::PAUSE_HUD);
}
