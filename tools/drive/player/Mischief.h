#pragma once

#include "drive/player/Hand.h"
#include "engine/math/Rng.h"

/// The stray taps, drags and back presses of the random style. It has its own dice, and takes nothing from the game's.
class Mischief {
public:
    explicit Mischief(uint64_t seed) : dice(seed) {}

    /// Call it once a step.
    bool IsDue();
    void Make(Hand& hand);

private:
    Vec2 AnyPlace();

    Rng dice;
    float secondsSinceBack = 0;  ///< Game time, which is what the start screen counts a double press in.
};
