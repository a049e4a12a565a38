/*
 * Fades the popup in and out, and stops and restarts game time along with it. The overload that
 * takes a message also starts a task that hides the popup later. Show and HideWidget each cancel
 * the running task and fade first, so an earlier call cannot disturb a later one.
 */
#include "game/core/controls/PopupMessage.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/level/Runtime.h"
#include "game/core/screens/UIScreens.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.3f;
constexpr float MessageSeconds = 2;

bool UsesNewerPanel() {
    return MoxKit::gameConfig().widgetInternetConnection != 0;
}

}  // namespace

void PopupMessage::Show(bool immediately) {
    routine.Stop();
    tweener.Kill();
    Self().SetAsLastSibling();
    Self().SetActive(true);
    panelNoConnect->SetActive(UsesNewerPanel());
    panelNoConnectOld->SetActive(!UsesNewerPanel());
    group->SetAlpha(immediately ? 1 : 0);
    if (immediately) return;
    // In real time, or over a paused game it would stay invisible and still block every touch.
    tweener = Tween::Fade(*group, 1, FadeInSeconds).RealTime().OnComplete(this, [] { Time::SetScale(0); });
}

void PopupMessage::Show(const std::string& message) {
    localization->SetKey(message);
    Show(false);
    // Must follow Show, which stops the routine it finds.
    routine = StartTask(HideLater());
}

Task PopupMessage::HideLater() {
    // A wait in game time would not end, since the time scale is 0 once the popup has faded in.
    co_await WaitReal(MessageSeconds);
    Hide(false);
}

void PopupMessage::Hide(bool immediately) {
    if (!UsesNewerPanel()) HideWidget(immediately);
}

void PopupMessage::HideWidget(bool immediately) {
    const bool isPaused = UIScreens::Instance().CurrentScreen() == TypeScreen::PAUSE_HUD;
    // Over the pause screen the time scale is left alone, so closing the popup does not resume the
    // game.
    if (!isPaused) Time::SetScale(Runtime::defaultTimeScale);
    routine.Stop();
    tweener.Kill();
    if (immediately) {
        group->SetAlpha(0);
        Self().SetActive(false);
    } else {
        tweener =
            Tween::Fade(*group, 0, FadeOutSeconds).RealTime().OnComplete(this, [this] { Self().SetActive(false); });
    }
}
