/*
 * Moves a widget between hidden, share 0, and shown, share 1, with that one number setting both
 * place and opacity. A slide starts from the share last placed, so hiding halfway in turns back
 * without a jump.
 */
#include "game/rolling/hud/SlidingWidget.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void SlidingWidget::SlideIn() {
    Place(0);
    SlideTo(1);
    Self().SetActive(true);
}

void SlidingWidget::Hide(bool immediately) {
    if (immediately) {
        slide.Kill();
        Self().SetActive(false);
    } else {
        SlideTo(0).OnComplete(this, [this] { Self().SetActive(false); });
    }
}

Tween SlidingWidget::SlideTo(float share) {
    slide.Kill();
    slide = Tween::Value(this, shownShare, share, SlideSeconds, [this](float value) { Place(value); }).RealTime();
    return slide;
}

void SlidingWidget::Place(float share) {
    shownShare = share;
    // With a `hiddenY` of 200, a share of 0.25 stands at y 150 and is a quarter opaque.
    RectTransform::Of(this).SetAnchoredPosition({0, hiddenY * (1 - share)});
    Self().GetOrAdd<CanvasGroup>().SetAlpha(share);
}
