#pragma once

#include "game/core/save/PlayerData.h"

/// Counts the restaurant's upgrades.
class IdleProgress {
public:
    static int CurrentUpdatesCount() {
        int levels = 0;
        for (const auto& state : PlayerData::Instance().roomItemsStates.Value()) levels += state.level;
        return std::max(levels - 3, 0);
    }
};
