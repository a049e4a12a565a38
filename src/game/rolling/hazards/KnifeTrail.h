#pragma once

#include "engine/Core.h"
#include "engine/particles/TrailRenderer.h"

/// The ribbons that one swing of a pendulum blade leaves.
class KnifeTrail : public Component {
public:
    /// Fades them out, then destroys its node.
    void Hide() {
        Tween::Value(this, 1.f, 0.f, FadeSeconds, [this](float alpha) { SetAlpha(alpha); }).OnComplete(this, [this] {
            Destroy(this, LingerSeconds);
        });
    }

private:
    static constexpr float FadeSeconds = 0.3f, LingerSeconds = 0.1f;

    void SetAlpha(float alpha) {
        for (TrailRenderer* trail : Self().GetAllInChildren<TrailRenderer>()) {
            trail->OwnMaterial().SetMainColor(Color::White.WithAlpha(alpha));
        }
    }
};
