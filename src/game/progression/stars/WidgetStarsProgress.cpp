/*
 * Shows the stars bar and everything that moves around it: its entrance, the flying diamonds and a
 * tutorial. StarCollector drives the fill through SetProgress, while each diamond launched pushes
 * the slider on, so the two values move separately during an animation. Show launches the panel of
 * stars and may start the tutorial. The flag for diamonds in flight lets only one batch run at a
 * time.
 */
#include "game/progression/stars/WidgetStarsProgress.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IconFlight.h"
#include "game/progression/stars/StarCollector.h"
#include "game/progression/stars/StarsVipPanel.h"
#include "game/screens/start/ScreenStartGame.h"

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float FadeSeconds = 0.3f;
constexpr float TutorialSeconds = 3;
constexpr size_t GuestsBeforeTutorial = 3;

}  // namespace

void WidgetStarsProgress::Show(bool) {
    if (!StarCollector::IsSystemEnabled()) return;
    if (StarCollector::Instance().IsBarFinished()) HideStarBar();
    _progressTransform->Self().SetLocalScale(0);
    _progressPresentTransform->Self().SetLocalScale(0);
    Self().SetActive(true);
    _starsPanel->Launch(false, false);
    // The present grows and turns only after the bar has reached full size.
    Tween::Scale(_progressTransform, 1, GrowSeconds).OnComplete(this, [this] {
        Tween::Scale(_progressPresentTransform, 1, GrowSeconds);
        Tween::LocalRotate(_progressPresentTransform, {0, 0, 1}, GrowSeconds, RotateMode::Beyond360);
    });
    StartTutorial();
}

void WidgetStarsProgress::Hide(bool) {
    // The tasks that would undo these two end here.
    _isSpawnMoneyProcess = false;
    _tutorialObject->SetActive(false);
    Self().SetActive(false);
}

void WidgetStarsProgress::HideStarBar() {
    _focusItem->Self().SetActive(false);
}

float WidgetStarsProgress::CurrentProgressValue() const {
    return _progressFill->FillAmount();
}

void WidgetStarsProgress::SetProgress(float progress, bool updateSlider) {
    _progressFill->SetFillAmount(progress);
    _currentProgress = progress;
    if (updateSlider || _currentProgress == 0) _sliderInfo->SetValue(progress);
}

void WidgetStarsProgress::ProgressBarPunch() {
    // Diamonds can land faster than a punch ends; skipping the extra ones keeps the punches from
    // piling up.
    if (!_tweener.IsPlaying()) _tweener = Tween::PunchScale(_focusItem, Vec3::All(0.05f), 0.04f);
}

void WidgetStarsProgress::StartSpawnDiamondsProcess(Ref<Node> spawnPoint, Ref<Node> target, float targetValue,
                                                    int count) {
    // Tests and sets the flag in one step; SpawnDiamonds clears it at its end.
    if (std::exchange(_isSpawnMoneyProcess, true)) return;
    VibrationInitiator::Instance().QuickVibrate();
    // The gap is split by `count`: from 0.2 to 0.7 with 10, each diamond adds 0.05.
    StartTask(
        SpawnDiamonds(spawnPoint->Position(), target, (targetValue - _sliderInfo->Value()) / float(count), count));
}

Task WidgetStarsProgress::SpawnDiamonds(Vec3 from, Ref<Node> target, float progressByOne, int count) {
    _particleDurationMove = _moneyParticlesPrefab->Self().GetInChildren<ParticleSystem>()->duration;
    IconFlight flight{_moneyParticlesPrefab,         Self(), from, {}, count, _delayParticleMove,
                      [this] { ProgressBarPunch(); }};
    for (int i = 0; i < count - 1; ++i) {
        // Read anew for each diamond, because the handle moves as the slider advances.
        flight.to = (_sliderInfo->handle ? _sliderInfo->handle->Self() : *target).Position();
        flight.Launch(i).SetSiblingIndex(0);
        _sliderInfo->SetValue(_sliderInfo->Value() + progressByOne);
        co_await Wait(IconFlight::Interval);
    }
    // Gives the last diamonds time to land before another batch may start.
    co_await Wait(1);
    _isSpawnMoneyProcess = false;
}

void WidgetStarsProgress::StartTutorial() {
    PlayerData& data = PlayerData::Instance();
    PlayerData::Tutorals& shown = data.tutorials.Value();
    const bool hasMetGuests = data.rewardCharacters.Value().size() >= GuestsBeforeTutorial;
    if (shown.isShowedMyshlangStarsEnd || !hasMetGuests || data.myshlangStars != 0) return;
    UIScreens::Instance().GetElement<ScreenStartGame>()->IsStartExitStarsTutorial = true;
    // Saved before anything is shown, so a tutorial cut short by Hide does not come back.
    shown.isShowedMyshlangStarsStart = shown.isShowedMyshlangStarsEnd = true;
    data.tutorials.Save();
    // Both are made transparent before the task activates the object, or they would flash up in
    // full.
    _infoGroup->SetAlpha(0);
    _tutorialBackground->SetAlpha(0);
    StartTask(ShowTutorial());
}

Task WidgetStarsProgress::ShowTutorial() {
    _tutorialObject->SetActive(true);
    Tween::Fade(*_tutorialBackground, 0.7f, FadeSeconds).OnComplete(this, [this] {
        Tween::Fade(*_infoGroup, 1, FadeSeconds);
    });
    // Counted from the start of the fade-in. Background and text take 0.3 s each, one after the
    // other, which leaves about 2.4 s to read.
    co_await Wait(TutorialSeconds);
    Tween::Fade(*_tutorialBackground, 0, FadeSeconds);
    Tween::Fade(*_infoGroup, 0, FadeSeconds);
    // The small extra lets both fades finish before their object is switched off.
    co_await Wait(FadeSeconds + 0.01f);
    _tutorialObject->SetActive(false);
}
