#pragma once

#include "engine/Core.h"

/// The small movements that the screens share.
namespace Motion {

/// Scales a node from nothing to its full size.
inline Tween GrowIn(AnyNode node, float seconds) {
    Ref<Node>(node.Get())->SetLocalScale(0);
    return Tween::Scale(node, 1, seconds);
}

/// The jiggle with which a plain button answers a tap.
inline Tween Nudge(AnyNode node) {
    return Tween::PunchScale(node, Vec3::All(0.2f), 0.2f);
}

}  // namespace Motion
