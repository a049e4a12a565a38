/*
 * Keeps one value within a range and mirrors it in a fill image and a handle; presses, drags and
 * tweens all go through SetValue.
 */
#include "engine/ui/UiSlider.h"

void UiSlider::SetValue(float newValue) {
    const float clamped = std::isnan(newValue) ? minValue : Math::Clamp(newValue, minValue, maxValue);
    const bool changed = std::exchange(value, clamped) != clamped;
    // Shown even if the value is the same, since the range or the parts may have changed. The
    // event comes last, so listeners find the display up to date.
    Show();
    if (changed) onValueChanged.Raise(value);
}

Tween UiSlider::TweenValue(float to, float duration) {
    return Tween::To(this, [this] { return value; }, [this](float next) { SetValue(next); }, to, duration);
}

void UiSlider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    // The handle's anchors are shares of its parent, so the pointer is measured there too. On a
    // track from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    const RectTransform& track = handle ? RectTransform::Of(handle->Self().Parent()) : Box();
    const Rect rect = track.LocalRect();
    const float share = Math::InverseLerp(rect.min.x, rect.max.x, track.ScreenToLocal(event.position).x);
    SetValue(Math::Lerp(minValue, maxValue, share));
}

void UiSlider::Show() const {
    const float share = NormalizedValue();
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}
