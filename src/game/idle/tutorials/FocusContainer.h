#pragma once

#include "game/idle/tutorials/ColorStore.h"

/// A group of the city's models that is dimmed and lit as one.
class FocusContainer : public Component {
public:
    void InitializeRenderes();
    void HideObjects(bool immediatly, bool ignoreCanHide);
    void ShowObjects(bool immediatly);
    bool CanHide() const { return _canHide; }

    /// Whether it dims without `ignoreCanHide`.
    bool _canHide = true;

private:
    void OnDisable() override { ShowObjects(true); }
    void FadeTo(float factor, bool immediatly);

    ColorStore _colors;
    Tween fading;
    float brightness = 1;
};
