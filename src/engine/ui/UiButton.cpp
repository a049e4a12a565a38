/*
 * Shows its state through the scope it passes down, and raises `onClick` only while interactable.
 */
#include "engine/ui/UiButton.h"

namespace {

constexpr Color HeldTint{0.9, 0.88, 0.86};
constexpr Color UnusableTint{0.74, 0.7, 0.68};
constexpr Vec2 HeldNudge{0, -8};

}  // namespace

void UiButton::Narrow(CanvasScope& scope) const {
    if (!showsState) return;
    // Checked first, so a button made unusable while held looks unusable.
    if (!interactable) {
        scope.tint = scope.tint * UnusableTint;
    } else if (held) {
        scope.tint = scope.tint * HeldTint;
        scope.nudge += HeldNudge;
    }
}

void UiButton::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}
