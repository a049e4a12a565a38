/*
 * Moves a smoothed fill towards the value it is fed, and lights or dims two smiles as thresholds
 * are crossed. Activate sets the border and grows the parts in turn, UpdatePgrogressBar is then
 * meant to be called repeatedly, and Hide shrinks everything and switches the object off. Two
 * flags remember which smiles are lit, so a burst comes only on a crossing.
 */
#include "game/screens/hud/PhaseProgressBar.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiSlider.h"
#include "game/core/order/OrderMediator.h"

namespace {

/// The smoothstep of 0.2.
constexpr float FillShare = 0.104f;
constexpr float FullFill = 0.98f;
constexpr float ChangeSeconds = 0.3f;
constexpr Vec3 BurstOffset{0, 15, 0};

}  // namespace

void PhaseProgressBar::OnCreate() {
    // Activate sets isActivated before it activates the object, so a bar that is created only at
    // that moment does not switch itself off again.
    if (!isActivated) Self().SetActive(false);
}

void PhaseProgressBar::Activate(float) {
    isActivated = true;
    // Turns a percentage into the scale of barValue: 40 becomes 0.4.
    _badBorderValue = OrderMediator::badResultBorder / 100;
    UpdateBadBorder(_badBorderValue);
    Self().SetLocalScale(0);
    _badSmileTransform->SetLocalScale(0);
    _goodSmileTransform->SetLocalScale(0);
    Self().SetActive(true);
    StartTask(Showing());
}

Task PhaseProgressBar::Showing() {
    Tween::Scale(this, 1, ChangeSeconds);
    co_await Wait(ChangeSeconds);
    Tween::Scale(_badSmileTransform, 1, ChangeSeconds);
    co_await Wait(0.1f);
    Tween::Scale(_goodSmileTransform, 1, ChangeSeconds);
}

void PhaseProgressBar::UpdatePgrogressBar(float barValue) {
    // The step is a share of the remaining gap per call, not per second: from 0.5 towards 1 the
    // fill goes to 0.552.
    _progressImage->SetFillAmount(Math::Mix(FillAmount(), barValue, FillShare));

    // The raw value is compared, not the smoothed fill, so this smile can light before the fill
    // gets to the border. A value equal to the border changes nothing.
    if (barValue > _badBorderValue && !_isBadSmilePulsed) {
        _isBadSmilePulsed = true;
        LightSmile(*_badSmileTransform, *_badSmileImage, *_badSmileBackground);
    } else if (barValue < _badBorderValue && _isBadSmilePulsed) {
        _isBadSmilePulsed = false;
        DimSmile(*_badSmileBackground);
    }

    // The fill nears its goal in ever smaller steps, hence a threshold below 1: fed with 1, an
    // empty bar passes 0.98 at the 36th call.
    const bool isFull = FillAmount() >= FullFill;
    if (std::exchange(_isGoodSmilePulsed, isFull) == isFull) return;
    if (isFull) {
        LightSmile(*_goodSmileTransform, *_goodSmileImage, *_goodSmileBackground);
    } else {
        DimSmile(*_goodSmileBackground);
    }
}

void PhaseProgressBar::LightSmile(Node& smile, UiImage& face, UiImage& background) const {
    Instantiate(burst, smile).SetLocalPosition(BurstOffset).SetSiblingIndex(0);
    face.Self().Require<Animator>().SetTrigger("achieve");
    Tween::Tint(background, _targetColor, ChangeSeconds);
}

void PhaseProgressBar::DimSmile(UiImage& background) const {
    Tween::Tint(background, _startColor, ChangeSeconds);
}

void PhaseProgressBar::UpdateBadBorder(float badBorder) {
    _borderSlider->SetValue(badBorder);
}

float PhaseProgressBar::FillAmount() const {
    return _progressImage->FillAmount();
}

void PhaseProgressBar::Hide() {
    if (!Self().IsActive()) Self().SetActive(false);
    StartTask(Hidding());
}

Task PhaseProgressBar::Hidding() {
    Tween::Scale(_badSmileTransform, 0, ChangeSeconds);
    Tween::Scale(_goodSmileTransform, 0, ChangeSeconds);
    co_await Wait(ChangeSeconds);
    Tween::Scale(this, 0, ChangeSeconds);
    // Slightly longer than the shrinking takes, so the bar is gone from sight before the object is
    // switched off.
    co_await Wait(0.35f);
    Self().SetActive(false);
}
