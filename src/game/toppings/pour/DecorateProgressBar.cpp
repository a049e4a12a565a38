/*
 * Eases two fills towards their targets and lights a smile at each of three levels. The setters
 * store targets, or also move the image when immediate; every update then moves both images and
 * tests the levels. Levels follow what is drawn, not the targets, so a smile lights when the bar
 * visibly gets there.
 */
#include "game/toppings/pour/DecorateProgressBar.h"

#include "engine/ui/UiImage.h"

namespace {

constexpr float FollowRate = 5;
// Just below 1/3, 2/3 and 1, because an eased fill may never quite reach its target: green heading
// for 0.6667 passes at 0.6567.
constexpr float FirstLevelFill = 0.32333335f, SecondLevelFill = 0.6566667f, ThirdLevelFill = 0.99f;
constexpr float ShowSeconds = 0.2f;
constexpr float SmileSeconds = 0.4f, SpecialSmileSeconds = 0.8f, SmilePunch = 0.4f;

void Follow(UiImage& fill, float target) {
    // Covers a share of the remaining gap: a 0.02 s frame closes 10% of it.
    fill.SetFillAmount(Math::Lerp(fill.FillAmount(), target, FollowRate * Time::Delta()));
}

void LightUp(Node& smile, UiImage& damper, float seconds) {
    Tween::PunchScale(smile, Vec3::All(SmilePunch), seconds);
    Tween::Fade(damper, 0, seconds / 2);
}

}  // namespace

void DecorateProgressBar::SetGreenFill(float amount, bool immediately) {
    greenFillAmount = amount;
    if (immediately) greenFillImage->SetFillAmount(amount);
}

void DecorateProgressBar::SetBlueFill(float amount, bool immediately) {
    blueFillAmount = amount;
    if (immediately) blueFillImage->SetFillAmount(amount);
}

void DecorateProgressBar::Show(bool immediately) {
    parentTransform->SetLocalScale(immediately ? 1 : 0);
    Self().SetActive(true);
    if (!immediately) Tween::Scale(parentTransform, 1, ShowSeconds);
}

void DecorateProgressBar::Hide(bool immediately) {
    if (immediately) {
        Self().SetActive(false);
        return;
    }
    Tween::Scale(parentTransform, 0, ShowSeconds).OnComplete(this, [this] { Self().SetActive(false); });
}

void DecorateProgressBar::OnUpdate() {
    Follow(*greenFillImage, greenFillAmount);
    Follow(*blueFillImage, blueFillAmount);
    TestLevel();
    // Blue stays empty until green reaches the second level, even if it was set immediately; its
    // target is kept and followed afterwards.
    if (greenFillImage->FillAmount() < SecondLevelFill) blueFillImage->SetFillAmount(0);
}

void DecorateProgressBar::TestLevel() {
    const float green = greenFillImage->FillAmount();
    // One level at most per call, so a fill that jumps past two thresholds lights its smiles on
    // successive updates.
    if (level == 0 && green >= FirstLevelFill) {
        level = 1;
        LightUp(*defaultSmile, *defaultSmileDamper, SmileSeconds);
    } else if (level == 1 && green >= SecondLevelFill) {
        level = 2;
        greenFillAmount = GreenLimit;
        LightUp(*happySmile, *happySmileDamper, SmileSeconds);
    } else if (level == 2 && blueFillImage->FillAmount() >= ThirdLevelFill) {
        level = 3;
        LightUp(*specialSmile, *specialSmileDamper, SpecialSmileSeconds);
        finalSmile->SetActive(true);
    }
}
