#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"
#include "game/progression/keys/IDisplayKey.h"

class CanvasGroup;
class CustomButton;
class LevelData;
class StarsVipPanel;
class UiImage;

/// The menu before each level: the start button of the order's type, the ways to the restaurant and the shop, and the
/// tutorials that point the player to the restaurant.
class ScreenStartGame : public Component, public IScreenElement, public KeyDisplayer {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Starts the prepared level.
    void OnTapToStart();
    /// Opens the restaurant, after an interstitial when one is due.
    void OnUpgradeRoom();
    void UpgradeRoom();
    void OnInventory();

    void StartExtraIdleTutorial();
    Task SlowClosingIdleTutorial();

    Ref<CustomButton> upgradeRoomButton, inventoryButton;
    Ref<Node> roomUpgradeNotification;
    Ref<CustomButton> rollButton, sliceButton, noodlesButton, nigiriButton;
    /// Kept over the camera's start-button anchor.
    Ref<Node> startButtonsParent;
    Ref<RectTransform> settings;

    /// The plate of a reward guest's level. It is a child of the screen.
    Ref<Node> vipPlashke;
    Ref<StarsVipPanel> _vipPanelStar;

    /// The room button's own parent, and the layer above the backgrounds to which a tutorial lifts what it points at.
    /// Both fill the screen.
    Ref<Node> _startButtonTransform, _targetFocusTransform;
    Ref<UiImage> _toturialBackground, _extraToturialBackground;
    Color _targetBackgroundColor, _targetExtraBackgroundColor;
    Ref<CanvasGroup> _toturialInfoGroup, _extraToturialInfoGroup, _starsInfoGroup, _starsExitInfoGroup;
    Curve _toturialShowCurve;
    float _toturialShowDuration = 1;
    Ref<Node> _finger, _cloudInfo;
    /// The star result tutorial's outcomes: the restaurant was upgraded and the guest stays, or not.
    Ref<Node> _starsPlayResult, _starsExitResult;
    /// Asks for the star result tutorial at the next showing.
    bool IsStartExitStarsTutorial = false;

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    std::array<Ref<CustomButton>, 4> StartButtons() const;
    Ref<CustomButton> StartButtonFor(const LevelData& level) const;
    void SetUpButtons();
    void SetUpVipPlate(const LevelData& level);
    /// Runs `go` now, or when the interstitial that is due has closed.
    void Leave(bool mayShowAdvert, Action go);

    void StartFocusOnIdleTutorial();
    void StartStarsTutorial();
    void StartExitStarsTutorial();
    void BeginTutorial();
    void FocusOnRoomButton(Task steps);
    Task ActivateTutorial(Ref<CanvasGroup> infoGroup, Ref<UiImage> tutorialBackground, Color targetColor,
                          float delayToShowButton);
    Task ExitStarsTutorial();
    Task FadeInTutorial(Ref<CanvasGroup> infoGroup, Ref<UiImage> tutorialBackground, Color targetColor);
    Tween TutorialFade(Tween fade) const { return fade.Ease(_toturialShowCurve); }
    void ReturnToDefaultSiblingIndex();
    /// Puts back all that a tutorial has lifted or shown.
    void EndTutorial();

    TaskHandle tutorial;
    /// The drawing order of the screen while a tutorial has it in front, and that of the plate.
    std::optional<int> _startSiblingIndex;
    int _startVipSibIndex = 0;
    int _updatesCountBeforeStarsTutorial = 0;
};
