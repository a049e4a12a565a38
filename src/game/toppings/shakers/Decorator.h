#pragma once

#include "game/toppings/dispensing/Dispenser.h"

/// A shaker of the decorating phase.
class Decorator : public Dispenser {};
