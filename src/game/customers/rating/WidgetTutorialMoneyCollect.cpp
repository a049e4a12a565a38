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
    touchOnFinger->SetLocalScale(0);
    for (const Ref<CanvasGroup>& group : canvasGroups) group->SetAlpha(0);
    FadeTo(1, FadeInSeconds);
    UpdateTimeScale(0, timeScalingDuration, 0, {});
}

void WidgetTutorialMoneyCollect::Hide(bool immediately) {
    moveTweener.Kill();
    handLoop.Stop();
    if (immediately) {
        timeTweener.Kill();
        Self().SetActive(false);
        Time::SetScale(Runtime::defaultTimeScale);
        return;
    }
    FadeTo(0, FadeOutSeconds);
    UpdateTimeScale(Runtime::defaultTimeScale, timeScalingDuration / 2, 0, [this] { Self().SetActive(false); });
}

void WidgetTutorialMoneyCollect::FadeTo(float alpha, float seconds) {
    for (const Ref<CanvasGroup>& group : canvasGroups) Tween::Fade(*group, alpha, seconds);
}

void WidgetTutorialMoneyCollect::UpdateTimeScale(float targetTimeScale, float durationUpdate, float delay, Action onComplete) {
    timeTweener.Kill();
    timeTweener = Tween::To(this, Time::Scale, Time::SetScale, targetTimeScale, durationUpdate).Delay(delay).Ease(timeCurve).RealTime();
    if (onComplete) timeTweener.OnComplete(this, std::move(onComplete));
}

void WidgetTutorialMoneyCollect::MoveHand(std::shared_ptr<const std::vector<Ref<Node>>> emojisToVisit) {
    if (!emojisToVisit || emojisToVisit->empty()) return;
    emojis = std::move(emojisToVisit);
    handLoop = StartTask(VisitEmojis());
}

Task WidgetTutorialMoneyCollect::VisitEmojis() {
    co_await timeTweener;
    isReadyToSwipe = true;
    // Resuming from the pause screen restarts the clock, so the emojis may burst with none caught.
    const auto exists = [](const Ref<Node>& emoji) { return static_cast<bool>(emoji); };
    for (size_t visit = 0; std::ranges::any_of(*emojis, exists); ++visit) {
        const Ref<Node> emoji = (*emojis)[visit % emojis->size()];
        if (emoji) co_await SwipeAt(emoji->Position());
    }
    Hide(false);
}

Task WidgetTutorialMoneyCollect::SwipeAt(Vec3 position) {
    handAnimator->CrossFade("FingerMoneySlice", CrossFadeSeconds);
    handToSliceTransform->SetPosition(position);
    moveTweener = Tween::Scale(handToSliceTransform, HandScale, HandScaleSeconds).RealTime();
    co_await moveTweener;
    co_await WaitReal(SwipeSeconds);
    handAnimator->CrossFade("Idle", CrossFadeSeconds);
    moveTweener = Tween::Scale(handToSliceTransform, 0, HandScaleSeconds).RealTime();
    co_await moveTweener;
}
