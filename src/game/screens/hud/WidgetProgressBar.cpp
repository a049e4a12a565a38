/*
 * Slides a header strip into view and out again, after choosing which of its two roots suits the
 * current level. Both directions go through `SlideTo`, which keeps a single tween, so that showing
 * and hiding never pull the strip opposite ways.
 */
#include "game/screens/hud/WidgetProgressBar.h"

#include "engine/ui/RectTransform.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"

namespace {

constexpr float HiddenY = 200;
constexpr float SlideSeconds = 0.5f;

}  // namespace

void WidgetProgressBar::Show(bool) {
    const bool isRewardLevel = Runtime::Instance().CurrentLevelData()->RewardLevel();
    levelRoot->SetActive(!isRewardLevel);
    vipGuestRoot->SetActive(isRewardLevel);
    levelLabel->SetContext(PlayerData::Instance().usualLevel.Value());
    RectTransform::Of(this).SetAnchoredPosition({0, HiddenY});
    SlideTo(0);
    Self().SetActive(true);
}

void WidgetProgressBar::Hide(bool immediately) {
    if (immediately) return Self().SetActive(false);
    SlideTo(HiddenY).OnComplete(this, [this] { Self().SetActive(false); });
}

Tween WidgetProgressBar::SlideTo(float y) {
    // This also drops the completion of an unfinished `Hide`, which would otherwise switch off a
    // strip that has just been shown again.
    slide.Kill();
    return slide = RectTransform::Of(this).TweenAnchoredY(y, SlideSeconds).RealTime();
}
