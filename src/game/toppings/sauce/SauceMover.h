#pragma once

#include "game/toppings/dispensing/DispenserMover.h"

/// Holds a jar upside down, nearly upright.
class SauceMover : public DispenserMover {
    Vec3 WorkingRotation() const override { return {180, -90, 15}; }
};
