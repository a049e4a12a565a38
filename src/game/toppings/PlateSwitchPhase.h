#pragma once

#include "engine/Core.h"

namespace Game {

/// At the root of the plate choice's template.
class PlateSwitchPhase : public Component {};

}  // namespace Game
