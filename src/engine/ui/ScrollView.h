#pragma once

#include "engine/ui/CanvasPart.h"
#include "engine/ui/input/PointerHandlers.h"

/// Lets the pointer drag `content`, its child, along one axis. The content glides on and springs back at the ends, on
/// real time. Disabled, it leaves the content to whoever tweens it. Add a `RectMask` to hide what sticks out.
class ScrollView : public CanvasPart, public PressHandler, public DragHandler {
public:
    void StopMovement() { velocity = 0; }
    /// 0 at the top or left end of the content, 1 at the other.
    float Progress() const;
    void SetProgress(float progress);
    /// The anchored position of the content at which a node in it is as near the middle as the ends allow.
    Vec2 PositionShowing(const Node& item) const;

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }

    Ref<RectTransform> content;
    bool horizontal = false;

private:
    /// The content's anchored positions along the axis at the two ends.
    struct Travel {
        float start, end;

        float Clamp(float position) const {
            return Math::Clamp(position, Math::Min(start, end), Math::Max(start, end));
        }
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    int Axis() const { return horizontal ? 0 : 1; }
    Travel Ends() const;
    float Position() const { return content->AnchoredPosition()[Axis()]; }
    Vec2 AnchoredAt(float position) const;
    void MoveTo(float position) const { content->SetAnchoredPosition(AnchoredAt(position)); }

    bool dragging = false;
    float grip = 0;  ///< From the pointer to the content's position while it is dragged.
    float lastPosition = 0;
    float velocity = 0;
};
