/*
 * Runs the plate choice's hints and its Next button. Show resets them and, until the saved
 * tutorial flag is set, starts the tap hint; pointer events go out through two actions that may be
 * empty. SetNextButtonAs picks the button's look and action, and ShowNextButton reveals it.
 * Showing, revealing and hiding share one button tween.
 */
#include "game/toppings/plates/ScreenPlateSwitch.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/save/PlayerData.h"

namespace {

constexpr float ButtonSeconds = 0.3f, ButtonDelay = 1.5f;
constexpr float HintInSeconds = 0.2f, HintOutSeconds = 0.4f, FingerDelay = 0.2f, FingerSeconds = 0.3f;
constexpr float HoldHintSeconds = 0.3f;

}  // namespace

void ScreenPlateSwitch::Show(bool) {
    // Stops a hide still under way, whose completion would switch the screen off again.
    buttonTween.Kill();
    nextButton->Self().SetLocalScale(0);
    finger->SetLocalScale(0);
    TapHint().SetAlpha(0);
    _isNextButtonShowed = false;
    _isTutorialHided = false;
    Self().SetActive(true);
    adsMediator->Disable();
    if (!PlayerData::Instance().tutorials.Value().isShowedSwitchPlate) StartTask(ShowTapHint());
}

void ScreenPlateSwitch::Hide(bool) {
    if (!Self().ActiveSelf()) return;
    adsMediator->Disable();
    buttonTween.Kill();
    // The node stays active until the button has shrunk, and the flags are cleared only then.
    buttonTween = Tween::Scale(nextButton, 0, ButtonSeconds).OnComplete(this, [this] {
        _isNextButtonShowed = false;
        _isTutorialHided = false;
        Self().SetActive(false);
    });
}

CanvasGroup& ScreenPlateSwitch::TapHint() const {
    return holdtoPour->Self().Require<CanvasGroup>();
}

Task ScreenPlateSwitch::ShowTapHint() {
    _holdTutorial->Self().SetActive(false);
    holdtoPour->Self().Require<Animator>().SetEnabled(true);
    Tween::Fade(TapHint(), 1, HintInSeconds);
    // The finger starts growing as the 0.2 s fade ends, and is full at 0.5 s.
    co_await Wait(FingerDelay);
    Tween::Scale(finger, 1, FingerSeconds);
}

Task ScreenPlateSwitch::HideTapHint() {
    Tween::Fade(TapHint(), 0, HintOutSeconds);
    co_await Wait(FingerDelay);
    Tween::Scale(finger, 0, FingerSeconds);
}

void ScreenPlateSwitch::SetNextButtonAs(TypeButton active, const std::string& key, Action onClick) {
    adsMediator->Disable();
    _inactiveButton->SetActive(active == TypeButton::Inactive);
    _activeButton->SetActive(active == TypeButton::Active);
    if (active == TypeButton::Ads) {
        adsMediator->ShowOffer(key);
        // Takes its own copy of the action, so this must come before the move below. Results other
        // than AdsDone do nothing.
        adsMediator->SetAction([onClick](::AdsMediator::ResultMediator result) {
            if (result == ::AdsMediator::ResultMediator::AdsDone) onClick();
        });
    }
    nextButton->SetIsClickable(active != TypeButton::Inactive);
    nextButton->OnClickAction = std::move(onClick);
}

void ScreenPlateSwitch::ShowNextButton(bool ignoreBools) {
    // Once the button is shown, further calls return here, so its delayed tween is not restarted.
    if (_isNextButtonShowed || !(ignoreBools || (_isTutorialHided && _isTapTutorialFinished))) return;
    _isNextButtonShowed = true;
    buttonTween = Tween::Scale(nextButton, 1, ButtonSeconds).Delay(ButtonDelay);
}

void ScreenPlateSwitch::StopHoldTutorial() {
    Tween::Fade(*_holdTutorial, 0, HoldHintSeconds).OnComplete(this, [this] {
        // Saved only when the fade completes, so a hint cut short can be taught again.
        auto& tutorials = PlayerData::Instance().tutorials;
        tutorials.Value().isShowedSwitchPlate = true;
        tutorials.Save();
        _holdTutorial->Self().SetActive(false);
        ShowNextButton(false);
    });
}

void ScreenPlateSwitch::OnScreenTapHandler() {
    if (OnScreenTapped) OnScreenTapped();
}

void ScreenPlateSwitch::OnScreenUpHander() {
    if (OnScreenUp) OnScreenUp();
}
