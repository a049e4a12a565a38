// The focus tutorials of `ScreenStartGame`.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/order/GameCycle.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/screens/start/ScreenStartGame.h"

namespace {

/// Seconds for reading before the room button appears, or before the outcome goes again.
constexpr float StarsReadingTime = 2, ExtraReadingTime = 3, OutcomeReadingTime = 2;
constexpr float PopSeconds = 0.3f;
/// From the room button's appearing until it works.
constexpr float ButtonDelay = 1;

}  // namespace

void ScreenStartGame::StartFocusOnIdleTutorial() {
    FocusOnRoomButton(ActivateTutorial(_toturialInfoGroup, _toturialBackground, _targetBackgroundColor, 0));
}

void ScreenStartGame::StartStarsTutorial() {
    FocusOnRoomButton(
        ActivateTutorial(_starsInfoGroup, _extraToturialBackground, _targetExtraBackgroundColor, StarsReadingTime));
    // The steps await the fade and the reading time before they switch the button on, so it stays
    // hidden until then.
    upgradeRoomButton->Self().SetActive(false);
    // The index has to be read before the change of parent, because ReturnToDefaultSiblingIndex
    // uses it to restore the place.
    _startVipSibIndex = vipPlashke->SiblingIndex();
    vipPlashke->SetParent(_targetFocusTransform, Keep::Local);
    // ExitStarsTutorial compares this with the later count: 3 here and 4 then means an update was
    // made and the guest stays, while 3 and 3 skips the level.
    _updatesCountBeforeStarsTutorial = IdleProgress::CurrentUpdatesCount();
    Log::Info("_updatesCountBeforeStarsTutorial: {}", _updatesCountBeforeStarsTutorial);
}

void ScreenStartGame::StartExtraIdleTutorial() {
    FocusOnRoomButton(ActivateTutorial(_extraToturialInfoGroup, _extraToturialBackground, _targetExtraBackgroundColor,
                                       ExtraReadingTime));
    upgradeRoomButton->Self().SetActive(false);
}

void ScreenStartGame::StartExitStarsTutorial() {
    BeginTutorial();
    tutorial = StartTask(ExitStarsTutorial());
}

void ScreenStartGame::BeginTutorial() {
    // A tutorial that is still running has already moved the screen to the end. Ending it first
    // restores the real index, which is then the one saved below.
    EndTutorial();
    _startSiblingIndex = Self().SiblingIndex();
    Self().SetAsLastSibling();
}

void ScreenStartGame::FocusOnRoomButton(Task steps) {
    // This has to come first: it runs EndTutorial, which puts the room button back under its usual
    // parent at scale 1 and would undo the next two lines.
    BeginTutorial();
    upgradeRoomButton->Self().SetParent(_targetFocusTransform, Keep::Local);
    upgradeRoomButton->Self().SetLocalScale(0);
    tutorial = StartTask(std::move(steps));
}

Task ScreenStartGame::FadeInTutorial(Ref<CanvasGroup> infoGroup, Ref<UiImage> tutorialBackground, Color targetColor) {
    // Leaves just the requested group active, whichever tutorial was shown before.
    for (const auto& group : {_toturialInfoGroup, _extraToturialInfoGroup, _starsInfoGroup, _starsExitInfoGroup}) {
        group->Self().SetActive(group == infoGroup);
    }
    infoGroup->SetAlpha(0);
    _targetFocusTransform->SetActive(true);
    tutorialBackground->SetTint(targetColor.WithAlpha(0));
    tutorialBackground->Self().SetActive(true);
    co_await TutorialFade(Tween::Tint(*tutorialBackground, targetColor, _toturialShowDuration));
    // This fade is not awaited, so the caller goes on once the background is in, while the text is
    // still appearing.
    TutorialFade(Tween::Fade(*infoGroup, 1, _toturialShowDuration));
}

Task ScreenStartGame::ActivateTutorial(Ref<CanvasGroup> infoGroup, Ref<UiImage> tutorialBackground, Color targetColor,
                                       float delayToShowButton) {
    co_await FadeInTutorial(infoGroup, tutorialBackground, targetColor);
    if (infoGroup == _extraToturialInfoGroup) Tween::Scale(_cloudInfo, 1, PopSeconds);
    co_await Wait(delayToShowButton);

    _finger->SetActive(true);
    _finger->SetAsLastSibling();
    upgradeRoomButton->Self().SetActive(true);
    // Taps do nothing during the first second after the button appears, although the pop itself
    // takes only 0.3 seconds.
    upgradeRoomButton->SetIsClickable(false);
    Tween::Scale(upgradeRoomButton, 1, PopSeconds);
    co_await Wait(ButtonDelay);
    upgradeRoomButton->SetIsClickable(true);
}

Task ScreenStartGame::ExitStarsTutorial() {
    const int updates = IdleProgress::CurrentUpdatesCount();
    // Strictly fewer: at least one update must have been made since the stars tutorial began.
    const bool guestStays = _updatesCountBeforeStarsTutorial < updates;
    _starsPlayResult->SetActive(guestStays);
    _starsExitResult->SetActive(!guestStays);
    Log::Info("_updatesCountBeforeStarsTutorial: {}----------{}", _updatesCountBeforeStarsTutorial, updates);
    co_await FadeInTutorial(_starsExitInfoGroup, _extraToturialBackground, _targetExtraBackgroundColor);
    co_await Wait(OutcomeReadingTime);

    if (!guestStays) {
        // This shows the screen afresh, for the next level.
        GameCycle::Instance().SkipLevel(true);
        co_return;
    }
    // Both fades run together for the same duration, so awaiting the second one covers both before
    // EndTutorial hides the background.
    TutorialFade(Tween::Fade(*_extraToturialBackground, 0, _toturialShowDuration));
    co_await TutorialFade(Tween::Fade(*_starsExitInfoGroup, 0, _toturialShowDuration));
    EndTutorial();
}

Task ScreenStartGame::SlowClosingIdleTutorial() {
    co_await Wait(0.5f);
    EndTutorial();
}

void ScreenStartGame::ReturnToDefaultSiblingIndex() {
    // With the plate already in its place there is nothing to undo, and an index left from an
    // earlier tutorial must not be applied.
    if (vipPlashke->Parent() == &Self()) return;
    vipPlashke->SetParent(this, Keep::Local);
    vipPlashke->SetSiblingIndex(_startVipSibIndex);
}

// Undoes what the tutorials moved or switched on. It also runs at the start of each one, so it has
// to work when none is active.
void ScreenStartGame::EndTutorial() {
    tutorial.Stop();
    // Taking the index out leaves the field empty, so a second call does not move the screen
    // again.
    if (const auto index = std::exchange(_startSiblingIndex, std::nullopt)) Self().SetSiblingIndex(*index);
    ReturnToDefaultSiblingIndex();
    upgradeRoomButton->Self().SetParent(_startButtonTransform, Keep::Local);
    upgradeRoomButton->Self().SetLocalScale(1);
    _toturialBackground->Self().SetActive(false);
    _extraToturialBackground->Self().SetActive(false);
    _targetFocusTransform->SetActive(false);
    _finger->SetActive(false);
}
