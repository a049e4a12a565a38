#pragma once

#include "game/rolling/hazards/Blade.h"

class Roll;

/// A spinning blade that bursts a roll that is too low, and has the phase played again.
class Saw : public Blade {
public:
    /// Straight up from the axle.
    ::Ray Ray() const { return {Self().Position(), Vec3::Up}; }

    Prefab<> fxSlice;
    /// The length of its local position is how far up the saw reaches.
    Ref<Node> _startRootPoint;

private:
    void OnUpdate() override;
    bool Reaches(const Roll& roll) const;
    Task Slicing(Ref<Roll> roll);

    bool hasSliced = false;
};
