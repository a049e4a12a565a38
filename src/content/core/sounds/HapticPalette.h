#pragma once

#include "game/core/haptics/VibrationInitiator.h"

/// How each ingredient feels under the finger: soft food is dull and weak, treasure hard and sharp.
std::vector<VibrationInitiator::VibrationPallete> HapticPalette();
