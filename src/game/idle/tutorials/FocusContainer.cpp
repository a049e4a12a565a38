/*
 * Dims and relights its models by fading one factor over their stored colours. A fade that is
 * turned back starts from the current factor.
 */
#include "game/idle/tutorials/FocusContainer.h"

namespace {

constexpr float DimFactor = 0.3f, FadeSeconds = 0.3f;

}  // namespace

void FocusContainer::InitializeRenderes() {
    // Dimmed colours would otherwise be stored as the originals, and the next dimming would leave
    // 0.09 of them.
    ShowObjects(true);
    _colors = {};
    _colors.AddMeshes(Self());
}

void FocusContainer::HideObjects(bool immediatly, bool ignoreCanHide) {
    if (CanHide() || ignoreCanHide) FadeTo(DimFactor, immediatly);
}

void FocusContainer::ShowObjects(bool immediatly) {
    FadeTo(1, immediatly);
}

void FocusContainer::FadeTo(float factor, bool immediatly) {
    const auto show = [this](float value) {
        brightness = value;
        _colors.Approach(value);
    };
    fading.Kill();
    if (immediatly) return show(factor);
    fading = Tween::Value(this, brightness, factor, FadeSeconds, show);
}
