/*
 * Shows the button either as one whole image or as two halves. ResetLook brings back the whole
 * image at each activation, and Press swaps in the halves, sweeps a line across and lets the
 * halves drift on while the click action runs.
 */
#include "game/screens/start/SliceButton.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr float SlashSeconds = 0.1f, DriftSeconds = 3;

}  // namespace

void SliceButton::OnCreated() {
    StartLevelButton::OnCreated();
    // Only the top half is measured, and ResetLook lays both halves on this pose.
    topButtonPartStartPos = topImage->AnchoredPosition();
    topButtonPartStartRot = topImage->Self().LocalRotation();
}

void SliceButton::ResetLook() {
    // The drift takes 3 seconds but the click action comes after about 0.4, so a drift may still
    // be running and would pull the halves apart again.
    parting.Kill();
    buttonImage->SetNativeSize();
    SetCut(false);
    fxLine->SetFillAmount(0);
    Tween::KillAll(fxBoubles);
    fxBoubles->SetLocalScale(0);
    for (const auto& half : {topImage, bottomImage}) {
        half->SetAnchoredPosition(topButtonPartStartPos).Self().SetLocalRotation(topButtonPartStartRot);
    }
}

void SliceButton::SetCut(bool isCut) {
    buttonImage->SetEnabled(!isCut);
    topImage->Self().SetActive(isCut);
    bottomImage->Self().SetActive(isCut);
}

Task SliceButton::Press() {
    SetCut(true);
    Tween::Scale(fxBoubles, 1, 0.3f).Ease(Ease::Flash).RealTime();
    fxLine->fillMethod = FillMethod::FromRight;
    co_await fxLine->TweenFill(1, SlashSeconds).RealTime();
    // The line filled from right to left; emptying towards the left makes it run on in the same
    // direction.
    fxLine->fillMethod = FillMethod::FromLeft;
    fxLine->TweenFill(0, SlashSeconds).RealTime();

    parting = Tween::Sequence(this)
                  .Append(Drift(*topImage, {-20, 50}, 5))
                  .Join(Drift(*bottomImage, {-5, -10}, -5))
                  .RealTime();
    co_await WaitReal(0.3f);
    InvokeOnClickAction();
}

Tween SliceButton::Drift(RectTransform& half, Vec2 offset, float degrees) const {
    return Tween::Sequence(this)
        .Append(half.TweenAnchoredPosition(half.AnchoredPosition() + offset, DriftSeconds).Ease(animCurve))
        .Join(Tween::LocalRotate(half, {0, 0, degrees}, DriftSeconds).Ease(animCurve));
}
