/*
 * Plays the landing of a piece and switches its animator off half a second later.
 * `NigiriSurvingPhase` calls `Drop` when the piece's fall ends.
 */
#include "game/fish/nigiri/NigiriFinalPart.h"

#include "engine/animation/Animator.h"
#include "game/core/haptics/VibrationInitiator.h"

namespace {

// The "drop" animation has to fit in this time, since the animator is disabled after it whether or
// not the clip has ended.
constexpr float LandingSeconds = 0.5f;

}  // namespace

void NigiriFinalPart::OnCreate() {
    _animator = Self().Require<Animator>();
}

void NigiriFinalPart::Drop() {
    VibrationInitiator::Instance().QuickVibrate();
    _animator->SetTrigger("drop");
    After(LandingSeconds, [this] { _animator->SetEnabled(false); });
}
