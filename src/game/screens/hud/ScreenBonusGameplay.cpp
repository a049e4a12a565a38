/*
 * Show chooses the title for a reward level or another bonus level, and Intro plays it as a chain
 * of awaited tweens, each starting when the one before has ended.
 */
#include "game/screens/hud/ScreenBonusGameplay.h"

#include "engine/ui/RectTransform.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"

namespace {

constexpr float OffScreenX = 800, DriftX = 50;
constexpr float HeaderHiddenY = 100, HeaderShownY = -60;

}  // namespace

void ScreenBonusGameplay::Show(bool immediately) {
    GameplayDisplay::Show(immediately);
    const bool isRewardLevel = Runtime::Instance().CurrentLevelData()->RewardLevel();
    const std::string& title = isRewardLevel ? vipGuestLocalization : bonusLevelLocalization;
    label0->SetKey(title);
    label1->SetKey(title);
}

Task ScreenBonusGameplay::Intro() {
    bonusLevelText->SetAnchoredPosition({0, HeaderHiddenY});
    stripBonusLevelText->SetAnchoredPosition({-OffScreenX, 0});
    strip->Self().SetLocalScale({1, 1, 0});
    // Not awaited, so the strip's punch runs while the title is already moving in.
    Tween::PunchScale(strip, Vec3::All(0.2f), 0.3f, 1);

    stripBonusLevelText->Self().SetActive(true);
    // The title rushes 750 units in 0.2 seconds, drifts 100 units in 0.8 seconds, slow enough to
    // read, and leaves as fast as it came.
    co_await stripBonusLevelText->TweenAnchoredX(-DriftX, 0.2f).Ease(Ease::Linear);
    co_await stripBonusLevelText->TweenAnchoredX(DriftX, 0.8f).Ease(Ease::Linear);
    co_await stripBonusLevelText->TweenAnchoredX(OffScreenX, 0.2f).Ease(Ease::Linear);
    stripBonusLevelText->Self().SetActive(false);

    co_await Tween::ScaleY(strip, 1.2f, 0.2f);
    co_await Tween::ScaleY(strip, 0, 0.1f);
    // Not awaited either: Intro finishes while the header is still sliding into place.
    bonusLevelText->TweenAnchoredY(HeaderShownY, 0.3f);
}
