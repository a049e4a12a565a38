#pragma once

#include "engine/Core.h"

/// Marks the glitter of a plate that an advert unlocks.
class PlateRewardEffect : public Component {
public:
    Ref<Node> _effect;
};
