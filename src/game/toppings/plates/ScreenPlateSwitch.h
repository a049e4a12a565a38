#pragma once

#include "engine/Core.h"
#include "engine/ui/input/PointerHandlers.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"
#include "game/screens/ads/AdsMediator.h"

class CanvasGroup;
class UiImage;

/// The screen of the plate choice: it relays taps, teaches them once, and shows Next or the offer of a reward plate.
class ScreenPlateSwitch : public Component, public IScreenElement, public PressHandler {
public:
    enum class TypeButton { Inactive, Active, Ads };

    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// With `Ads`, `onClick` runs once the advert of the placement `key` has been watched.
    void SetNextButtonAs(TypeButton active, const std::string& key, Action onClick);
    /// Unless `ignoreBools`, only when the hint has been followed and hidden.
    void ShowNextButton(bool ignoreBools);
    void FinishTutorilTap() { _isTapTutorialFinished = true; }
    void ShowHoldToPlayTutorial() { _isInHoldTutorial |= _isTapTutorialFinished; }
    /// Fades the hold hint, and then saves that the player knows this screen.
    void StopHoldTutorial();
    /// Takes the tap hint away.
    Task HideTapHint();

    void OnScreenTapHandler();
    void OnScreenUpHander();
    void OnPointerDown(const PointerEvent&) override { OnScreenTapHandler(); }
    void OnPointerUp(const PointerEvent&) override { OnScreenUpHander(); }

    ::AdsMediator& AdsMediator() const { return *adsMediator; }
    CustomButton& NextButton() const { return *nextButton; }

    Action OnScreenTapped;
    Action OnScreenUp;

    Ref<::AdsMediator> adsMediator;
    /// The tap hint; its node has an animator and a canvas group.
    Ref<UiImage> holdtoPour;
    Ref<Node> finger;
    Ref<CanvasGroup> _holdTutorial;
    /// It takes hits only through its two looks, so with neither shown there is no way round the advert.
    Ref<CustomButton> nextButton;
    Ref<Node> _activeButton;
    Ref<Node> _inactiveButton;

private:
    Task ShowTapHint();
    CanvasGroup& TapHint() const;

    Tween buttonTween;
    bool _isNextButtonShowed = false;
    bool _isTutorialHided = false;
    bool _isInHoldTutorial = false;
    bool _isTapTutorialFinished = false;
};
