#pragma once

#include "engine/Core.h"

/// A dish holder that the game flow does not drive.
class LevelOrder : public Component {};
