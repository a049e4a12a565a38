#pragma once

#include "game/toppings/dispensing/DispenserMover.h"

/// Holds a shaker upside down, leaning back for its stroke.
class DecoratorMover : public DispenserMover {
    Vec3 WorkingRotation() const override { return {180, -90, 30}; }
};
