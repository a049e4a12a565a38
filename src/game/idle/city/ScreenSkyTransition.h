#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class RectTransform;

/// The sky that sweeps over the screen on the way to the city and back.
class ScreenSkyTransition : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    /// Ignored during a sweep.
    void Hide(bool immediately) override;

    void SkyUpsideDown(float duration) { Sweep(Top, Bottom, duration); }
    void SkyDownUpside(float duration) { Sweep(Bottom, Top, duration); }

    /// The sky's anchored y at either end, where it is off the screen.
    static constexpr float Top = 3000, Bottom = -4000;

    Ref<RectTransform> _sky;

private:
    void Sweep(float from, float to, float duration);

    Tween sweep;
};
