#pragma once

#include "game/toppings/dispensing/Dispenser.h"

/// A jar of the sauce phase.
class SauceDecorator : public Dispenser {};
