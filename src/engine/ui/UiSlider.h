#pragma once

#include "engine/flow/Event.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/input/PointerHandlers.h"

/// A value between two ends, shown from left to right by a filled image, a handle or both.
class UiSlider : public CanvasPart, public PressHandler, public DragHandler {
public:
    float Value() const { return value; }
    /// Clamps to the range, and raises `onValueChanged` if that changes the value.
    void SetValue(float newValue);
    /// The value as a share of the range.
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    Tween TweenValue(float to, float duration);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool interactable = false;  ///< Whether the pointer sets it.
    Ref<UiImage> fill;
    Ref<RectTransform> handle;  ///< Its anchor runs across its parent.
    Event<float> onValueChanged;

private:
    void OnEnable() override { Show(); }
    void Show() const;

    float value = 0;
};
