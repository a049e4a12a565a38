#pragma once

#include "engine/Core.h"

class Roll;

/// One piece of an obstacle, which sticks to the roll that runs over it.
class RollingObject : public Component {
public:
    bool Intersect(const Bounds& box) const;
    virtual void OnTouch(Roll& roll);
    /// Moves onto the roll's surface.
    virtual void OnRolled(Roll& roll);

    /// Whether the roll has touched it.
    bool IsRollNow = false;
    /// In its own space.
    Bounds bounds;
};
