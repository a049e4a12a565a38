#include "game/rolling/hud/SlidingWidget.h"

#include "engine/ui/RectTransform.h"

namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void SlidingWidget::SlideIn() {
    slide.Kill();
    slide = RectTransform::Of(this).SetAnchoredPosition({0, hiddenY}).TweenAnchoredY(0, SlideSeconds).RealTime();
    Self().SetActive(true);
}

void SlidingWidget::Hide(bool immediately) {
    slide.Kill();
    if (immediately) {
        Self().SetActive(false);
        return;
    }
    slide = RectTransform::Of(this).TweenAnchoredY(hiddenY, SlideSeconds).RealTime();
    slide.OnComplete(this, [this] { Self().SetActive(false); });
}
