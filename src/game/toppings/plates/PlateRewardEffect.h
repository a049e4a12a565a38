#pragma once

#include "engine/Core.h"

/// Marks the glitter of a plate that an advert unlocks.
class PlateRewardEffect : public Component {
public:
    /// The glitter shows with its node, so there is nothing to switch.
    void SetAs(bool /*state*/) {}

    Ref<Node> _effect;
};
