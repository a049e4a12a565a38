#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Ui {

/// Where something goes in its parent, in reference pixels with y up.
struct Place {
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 offset;
    Vec2 sizeDelta;
    Vec2 pivot = Anchor::Center;

    /// The offset then leads to this point of it, about which it also turns and scales.
    constexpr Place Pivot(Vec2 point) const { return {anchorMin, anchorMax, offset, sizeDelta, point}; }
};

/// With its middle at `offset` from an anchor of the parent.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}
constexpr Place At(Vec2 anchor, Vec2 offset, float side) {
    return At(anchor, offset, {side, side});
}
/// With its middle at `offset` from the parent's.
constexpr Place At(Vec2 offset, Vec2 size) {
    return At(Anchor::Center, offset, size);
}
constexpr Place At(Vec2 offset, float side) {
    return At(Anchor::Center, offset, side);
}
/// In the middle, or wherever a layout puts it.
constexpr Place Sized(float width, float height) {
    return At({}, {width, height});
}
constexpr Place Sized(float side) {
    return Sized(side, side);
}
/// All of the parent, less a margin.
constexpr Place Fill(Insets margin = {}) {
    return {Vec2::Zero, Vec2::One, (margin.Low() - margin.High()) / 2, -margin.Total()};
}

/// Gives a node that exists, such as the root of a template, its place.
Node& Put(Node& node, const Place& place);
/// A new child that shows nothing itself.
Node& Group(AnyNode parent, std::string name, const Place& place = Fill());

}  // namespace Ui
