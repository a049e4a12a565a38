#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

/// A mood as an asset of its own. Customers carry theirs as `PersonEmotion` entries instead.
struct PersonMood {
    std::string animationClipName;
    std::vector<Prefab<>> faces;
};
