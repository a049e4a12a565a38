#pragma once

#include "game/idle/tutorials/ColorStore.h"

/// Dims the models below its node and the interface, but for one thing that stays lit and pulses.
class ObjectFocuser : public Component {
public:
    /// Stores the colours of all that can be dimmed, leaving out what is below these nodes.
    void SetupObjects(const std::vector<Ref<Node>>& exempt);
    /// `additionalObject` is lit too, and may be empty. Done over time, the dimming passes over both before they come
    /// back and pulse; done at once, they pulse only with `extraPulse`.
    void FocusOnItem(Ref<Node> focusObject, Ref<Node> additionalObject, bool immediatly, Action OnHideObjects,
                     bool extraPulse);
    void ResetAllObjects(bool immediatly);
    /// Gives the colours back for good: they are forgotten, so that a later reset cannot undo later changes.
    void Release(bool immediatly);
    float HideDuration() const { return _hideDuration; }

    float _hideItemsMultip = 0.3f;
    float _hideDuration = 2;
    float _showDuration = 0.5f;
    Curve _hideCurve = Ease::InQuad;

private:
    /// Each pass takes the colours of one kind that share of the way to their dimmed, or their stored, ones.
    void HideObjects(float s) const { _allObjectsMeshs.Approach(_hideItemsMultip, s); }
    void HideSkins(float s) const { _allSkinedMeshs.Approach(_hideItemsMultip, s); }
    void HideImages(float s) const { images.Approach(_hideItemsMultip, s); }
    void HideTexts(float s) const { texts.Approach(_hideItemsMultip, s); }
    void ResetObjects(float v) const { _allObjectsMeshs.Approach(1, v); }
    void ResetSkins(float v) const { _allSkinedMeshs.Approach(1, v); }
    void ResetImages(float v) const { images.Approach(1, v); }
    void ResetTexts(float v) const { texts.Approach(1, v); }
    void RunDimmingPasses(float s) const;
    void RunRestoringPasses(float v) const;

    void SetUpFocusColors();
    void HideAllObjects(bool immediatly, Action OnHideObjects);
    void ResetFocusObjects(bool immediatly, bool extraImpulse);
    void StartPulse();
    void Forget();

    ColorStore _allObjectsMeshs, _allSkinedMeshs, images, texts;
    /// What of all that stays lit.
    ColorStore _defaultFocusObjectColor;
    Ref<Node> _focusedObject, _additionalFocusObject;
    Tween fading;
    TaskHandle _shakeCoroutine;
};
