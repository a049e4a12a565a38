#pragma once

#include "engine/Core.h"

/// Lets a knife's model break into flying parts, as the event of an animation.
class KnifeDestroyer : public Component {
public:
    void DestroyKnife();

    Ref<Node> realKnife;
    /// Each draws a mesh; they share a parent that is hidden until then.
    std::vector<Ref<Node>> knifeParts;
};
