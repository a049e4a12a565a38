#pragma once

#include "engine/ui/CanvasPart.h"

/// Fades, or takes the pointer from, a node and all below it. Fade it with `Tween::Fade`.
class CanvasGroup : public CanvasPart {
public:
    /// At 0 nothing below is drawn, models included, but it still takes hits.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::Clamp01(value); }

    void Narrow(CanvasScope& scope) const override {
        scope.tint.a *= alpha;
        scope.takesHits &= blocksRaycasts;
        scope.interactable &= interactable;
    }

    bool blocksRaycasts = true;  ///< When false, the pointer goes through to what is behind.
    bool interactable = true;    ///< When false, the pointer is stopped here but no handler hears of it.

private:
    float alpha = 1;
};
