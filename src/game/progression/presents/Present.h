#pragma once

#include "engine/Core.h"

/// Describes a present that a phase holds.
struct Present {
    enum class PresentTypes { None, Mechanic, Knife };

    PresentTypes PresentType() const { return presentTypes; }

    PresentTypes presentTypes = PresentTypes::None;
    Prefab<> presentPrefab;
};
