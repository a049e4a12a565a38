#pragma once

#include "engine/Core.h"

/// A crystal to pick up during a level.
class LevelCrystal : public Component {
public:
    static inline int& crystalsCollectedOnLevel = RunStatic<int>(0);
};
