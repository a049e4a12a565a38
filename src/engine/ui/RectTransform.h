#pragma once

#include <array>

#include "engine/flow/Tween.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

/// Points of a rectangle as fractions of it, for anchors, pivots and alignment.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Gives a node a rectangle that is held by anchors in its parent's. The node's position is the pivot, so moving the
/// node and setting the anchored position are the same thing. y is up.
class RectTransform : public Component {
public:
    /// The node's rectangle, added if it has none.
    static RectTransform& Of(AnyNode node);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the area between its anchors: its size, when they are one point.
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return AnchoredArea().Size() + sizeDelta; }
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - AnchoredArea().Size()); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// These keep the anchored position and the size delta, so the rectangle moves.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    RectTransform& SetPivot(Vec2 point);
    /// Fills the parent, less a margin.
    RectTransform& Stretch(Insets margin = {});

    /// In the node's own space.
    Rect LocalRect() const { return {-Size() * pivot, Size() * (Vec2::One - pivot)}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// For a rectangle on the screen canvas: a screen point in the node's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    Tween TweenAnchoredPosition(Vec2 to, float duration);
    /// The single-axis tweens leave the other axis alone.
    Tween TweenAnchoredX(float to, float duration) { return TweenAxis(0, to, duration); }
    Tween TweenAnchoredY(float to, float duration) { return TweenAxis(1, to, duration); }
    Tween TweenSizeDelta(Vec2 to, float duration);

private:
    void OnAdded() override { OnParentChanged(true); }
    void OnParentChanged(bool keptWorldPose) override;

    Rect AnchoredArea() const { return {parentRect.At(anchorMin), parentRect.At(anchorMax)}; }
    /// Applies a change of shape while the anchored position stays, and takes the children along.
    RectTransform& Reshape(auto&& change);
    void FollowParent(const Rect& newParentRect);
    Tween TweenAxis(int axis, float to, float duration);

    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 sizeDelta{100, 100};
    Rect parentRect;  ///< Empty under a node without a rectangle.
};
