/*
 * Animates the pause menu in and out and sets the game's clock going again on the way out. Showing
 * only notes in `holdsTime` that the time scale has to be restored, and the first `Resume` clears
 * that note. Continuing plays a closing motion and then switches to the HUD, while the menu button
 * reloads the scene at once.
 */
#include "game/screens/hud/ScreenPauseGame.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/Runtime.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/Motion.h"

void ScreenPauseGame::OnCreate() {
    _menuButton->onClick.Subscribe(this, [this] { OnMenu(); });
    _continueButton->onClick.Subscribe(this, [this] { OnContinue(); });
}

void ScreenPauseGame::Show(bool) {
    Self().SetActive(true);
    holdsTime = true;
    background->SetAlpha(0);
    // Everything is joined to the fade, so the whole sequence lasts 0.3 s.
    motion = Tween::Sequence(this)
                 .Append(Tween::Fade(*background, 1, 0.3f))
                 .Join(Motion::GrowIn(_title, 0.3f))
                 .Join(Motion::GrowIn(arrowContinueImage, 0.2f).Ease(Ease::InFlash))
                 .Join(Motion::GrowIn(arrowMenuImage, 0.2f).Ease(Ease::InFlash))
                 .RealTime();
}

void ScreenPauseGame::Hide(bool) {
    // A step that runs in real time may switch screens meanwhile, and nothing else would set the game going again.
    if (holdsTime) Resume();
    // A closing motion that is cut short must not go on to switch to the HUD.
    motion.Kill();
    Self().SetActive(false);
}

void ScreenPauseGame::Resume() {
    holdsTime = false;
    Time::SetScale(Runtime::defaultTimeScale);
}

void ScreenPauseGame::OnContinue() {
    // A second tap during the closing motion finds the flag cleared and does not start the
    // sequence again.
    if (!holdsTime) return;
    Resume();
    VibrationInitiator::Instance().QuickVibrate();
    motion.Kill();
    motion = Tween::Sequence(this)
                 .Append(Tween::Fade(*background, 0, 0.15f))
                 .Join(Tween::Scale(_title, 0, 0.15f))
                 .Join(Tween::Scale(arrowContinueImage, 0, 0.1f).Ease(Ease::InFlash))
                 .Join(Tween::Scale(arrowMenuImage, 0, 0.1f).Ease(Ease::InFlash))
                 .RealTime()
                 .OnComplete(this, [] { UIScreens::Instance().GoToScreen(TypeScreen::GAME_HUD); });
}

void ScreenPauseGame::OnMenu() {
    Resume();
    // Stops completion callbacks from running on nodes that the reload discards.
    Tween::KillEverything();
    VibrationInitiator::Instance().QuickVibrate();
    Scenes::Reload();
}
