#pragma once

#include "game/core/level/LevelData.h"

/// The level's first descriptor of a class; null when there is none, or no level.
template <std::derived_from<GamePhase> Descriptor>
Descriptor* FindStage(const LevelData* level) {
    if (!level) return nullptr;
    for (const auto& stage : level->LevelStages()) {
        if (auto* found = dynamic_cast<Descriptor*>(stage.get())) return found;
    }
    return nullptr;
}
