#pragma once

#include "engine/Core.h"

/// Grows a node from nothing to a little over its size and lets it settle at scale 1, in real time.
inline void PopIn(Node& node) {
    node.SetLocalScale(0);
    Tween::Scale(node, 1.2f, 0.1f).Ease(Ease::OutCubic).RealTime().OnComplete(node, [&node] {
        Tween::Scale(node, 1, 0.05f).Ease(Ease::InCubic).RealTime();
    });
}
