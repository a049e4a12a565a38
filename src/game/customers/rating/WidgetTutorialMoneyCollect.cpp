/*
 * Brings the game clock to a stop and sends a hand from emoji to emoji until Hide is called or no
 * emoji is left. Show has to come before MoveHand, because VisitEmojis waits for the clock change
 * that Show starts and only then reports that swiping may begin. The hand and the clock change run
 * in real time, as game time stands still meanwhile.
 */
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/level/Runtime.h"

namespace {

constexpr float FadeInSeconds = 0.5f, FadeOutSeconds = 0.4f;
constexpr float HandScale = 2, HandScaleSeconds = 0.2f, SwipeSeconds = 1, CrossFadeSeconds = 0.1f;

}  // namespace

void WidgetTutorialMoneyCollect::Show(bool) {
    Prefs::SetInt("MoneyTutorial", 1);
    Self().SetActive(true);
    _touchOnFinger->SetLocalScale(0);
    for (const Ref<CanvasGroup>& group : _canvasGroups) group->SetAlpha(0);
    FadeTo(1, FadeInSeconds);
    UpdateTimeScale(0, _timeScalingDuration, 0, {});
}

void WidgetTutorialMoneyCollect::Hide(bool immediately) {
    _moveTweener.Kill();
    handLoop.Stop();
    if (immediately) {
        // The clock change must be stopped before the scale is set, or it would go on writing its
        // own values.
        _timeTweener.Kill();
        Self().SetActive(false);
        Time::SetScale(Runtime::defaultTimeScale);
        return;
    }
    FadeTo(0, FadeOutSeconds);
    // Speeding up takes half as long as slowing down, and the node stays active until the clock is
    // back to normal.
    UpdateTimeScale(Runtime::defaultTimeScale, _timeScalingDuration / 2, 0, [this] { Self().SetActive(false); });
}

void WidgetTutorialMoneyCollect::FadeTo(float alpha, float seconds) {
    for (const Ref<CanvasGroup>& group : _canvasGroups) Tween::Fade(*group, alpha, seconds);
}

void WidgetTutorialMoneyCollect::UpdateTimeScale(float targetTimeScale, float durationUpdate, float delay, Action onComplete) {
    _timeTweener.Kill();
    _timeTweener = Tween::To(this, Time::Scale, Time::SetScale, targetTimeScale, durationUpdate).Delay(delay).Ease(_timeCurve).RealTime();
    if (onComplete) _timeTweener.OnComplete(this, std::move(onComplete));
}

void WidgetTutorialMoneyCollect::MoveHand(std::shared_ptr<const std::vector<Ref<Node>>> emojisToVisit) {
    if (!emojisToVisit || emojisToVisit->empty()) return;
    _emojis = std::move(emojisToVisit);
    handLoop = StartTask(VisitEmojis());
}

Task WidgetTutorialMoneyCollect::VisitEmojis() {
    co_await _timeTweener;
    _isReadyToSwipe = true;
    // Resuming from the pause screen restarts the clock, so the emojis may burst with none caught.
    const auto exists = [](const Ref<Node>& emoji) { return static_cast<bool>(emoji); };
    // The index wraps at the current size, so emojis added later join the round. Some emoji is
    // alive whenever the body runs, so skipping dead entries always leads to a swipe or to the
    // end.
    for (size_t visit = 0; std::ranges::any_of(*_emojis, exists); ++visit) {
        // A copy, since the shared list may grow and move its elements during the swipe.
        const Ref<Node> emoji = (*_emojis)[visit % _emojis->size()];
        if (emoji) co_await SwipeAt(emoji->Position());
    }
    Hide(false);
}

// One visit takes 0.2 + 1 + 0.2 = 1.4 real seconds. Each scaling is kept in `_moveTweener` so that
// Hide can stop it.
Task WidgetTutorialMoneyCollect::SwipeAt(Vec3 position) {
    _handAnimator->CrossFade("FingerMoneySlice", CrossFadeSeconds);
    _handToSliceTransform->SetPosition(position);
    _moveTweener = Tween::Scale(_handToSliceTransform, HandScale, HandScaleSeconds).RealTime();
    co_await _moveTweener;
    co_await WaitReal(SwipeSeconds);
    _handAnimator->CrossFade("Idle", CrossFadeSeconds);
    _moveTweener = Tween::Scale(_handToSliceTransform, 0, HandScaleSeconds).RealTime();
    co_await _moveTweener;
}
