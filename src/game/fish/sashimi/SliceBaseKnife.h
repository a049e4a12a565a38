#pragma once

#include "engine/Core.h"

class SlicePlayer;

/// What a sashimi knife's model is told of the cut.
class SliceBaseKnife : public Component {
public:
    virtual void Prepare(SlicePlayer& player) = 0;
    virtual void BeginCut() = 0;
    /// In every step inside a slab.
    virtual void Cut() = 0;
    virtual void EndCut() = 0;
};
