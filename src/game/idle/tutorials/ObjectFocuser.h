#pragma once

#include "game/idle/tutorials/ColorStore.h"

/// Dims the models below its node and the interface, but for one thing that stays lit and pulses.
class ObjectFocuser : public Component {
public:
    /// Stores the colours of all that can be dimmed, leaving out what is below these nodes.
    void SetupObjects(const std::vector<Ref<Node>>& exempt);
    /// `additionalObject` is lit too, and may be empty. Done over time, the dimming passes over both before they come
    /// back and pulse; done at once, they pulse only with `extraPulse`.
    void FocusOnItem(Ref<Node> focusObject, Ref<Node> additionalObject, bool immediatly, Action OnHideObjects, bool extraPulse);
    void ResetAllObjects(bool immediatly);
    /// Gives the colours back for good: they are forgotten, so that a later reset cannot undo later changes.
    void Release(bool immediatly);

    float _hideItemsMultip = 0.3f;
    float _hideDuration = 2;
    float _showDuration = 0.5f;
    Curve _hideCurve = Ease::InQuad;

private:
    void HideAllObjects(bool immediatly, Action OnHideObjects);
    void ResetFocusObjects(bool immediatly, bool extraImpulse);
    void StartPulse();

    ColorStore everything, focusSet;
    Ref<Node> _focusedObject;
    Tween fading;
    TaskHandle _shakeCoroutine;
};
