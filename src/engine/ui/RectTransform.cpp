/*
 * Works out a node's rectangle from its parent's, the anchors, the pivot and the size delta. The
 * position is not stored here but derived from the node's local position. Changes of shape go
 * through `Reshape`, which restores the anchored position and hands the new rectangle to the
 * children; they do the same in `FollowParent`, so a change runs down the tree.
 */
#include "engine/ui/RectTransform.h"

#include <stdexcept>

#include "engine/ui/Canvas.h"

RectTransform& RectTransform::Of(AnyNode node) {
    if (!node.Get()) throw std::logic_error("A node that is gone has no rectangle");
    return node.Get()->GetOrAdd<RectTransform>();
}

RectTransform& RectTransform::Reshape(auto&& change) {
    // Must be read before the change, since it is computed from the very anchors, pivot and parent
    // rectangle that may change.
    const Vec2 position = AnchoredPosition();
    change();
    SetAnchoredPosition(position);
    const Rect rect = LocalRect();
    for (const Node* child : Self().Children()) {
        if (auto* childRect = child->Get<RectTransform>()) childRect->FollowParent(rect);
    }
    return *this;
}

void RectTransform::FollowParent(const Rect& newParentRect) {
    // An unchanged parent rectangle ends the descent here.
    if (newParentRect != parentRect) Reshape([&] { parentRect = newParentRect; });
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    const auto* parent = Self().Parent() ? Self().Parent()->Get<RectTransform>() : nullptr;
    const Rect newParentRect = parent ? parent->LocalRect() : Rect{};
    if (keptWorldPose) {
        const Vec2 size = Size();
        // Set outside `Reshape`, so the node's local position stays, and before `SetSize`, which
        // measures against the new parent. Stretched between anchors 0 and 1, a width of 300 under
        // a parent of 500 becomes a size delta of -200.
        parentRect = newParentRect;
        SetSize(size);
    } else {
        FollowParent(newParentRect);
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    return Self().LocalPosition().XY() - AnchoredArea().At(pivot);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    // Only x and y follow the anchors; z keeps its value.
    Self().SetLocalPosition({AnchoredArea().At(pivot) + position, Self().LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    return Reshape([&] { sizeDelta = delta; });
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    return Reshape([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

RectTransform& RectTransform::SetPivot(Vec2 point) {
    return Reshape([&] { pivot = point; });
}

RectTransform& RectTransform::Stretch(Insets margin) {
    SetAnchors(Vec2::Zero, Vec2::One).SetSizeDelta(-margin.Total());
    // With margins of 10 left and 30 right and a central pivot, the size delta is -40 and the
    // position 10 - 20 = -10, which leaves exactly those gaps.
    return SetAnchoredPosition(margin.Low() - margin.Total() * pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [&](Vec2 at) { return Self().TransformPoint({LocalRect().At(at), 0}); };
    return {corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight), corner(Anchor::BottomRight)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    // A rectangle that is flat or seen edge on gives zero, which callers cannot tell from a real
    // hit on the pivot.
    return Canvas::ScreenToLocal(Self(), screenPoint).value_or(Vec2::Zero);
}

Tween RectTransform::TweenAnchoredPosition(Vec2 to, float duration) {
    const auto set = [rect = Ref(this)](Vec2 position) { rect->SetAnchoredPosition(position); };
    return Tween::To(Self(), [rect = Ref(this)] { return rect->AnchoredPosition(); }, set, to, duration);
}

Tween RectTransform::TweenAxis(int axis, float to, float duration) {
    const auto set = [rect = Ref(this), axis](float value) {
        // Read afresh at each step, so an x tween and a y tween can run together.
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tween::To(Self(), [rect = Ref(this), axis] { return rect->AnchoredPosition()[axis]; }, set, to, duration);
}

Tween RectTransform::TweenSizeDelta(Vec2 to, float duration) {
    const auto set = [rect = Ref(this)](Vec2 delta) { rect->SetSizeDelta(delta); };
    return Tween::To(Self(), [rect = Ref(this)] { return rect->SizeDelta(); }, set, to, duration);
}
