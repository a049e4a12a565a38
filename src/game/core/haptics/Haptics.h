#pragma once

#include "engine/flow/Event.h"
#include "game/core/haptics/HapticTypes.h"

/// Plays the kinds of pulse on whatever the device has to shake. The game goes through `VibrationInitiator`.
namespace Haptics {

void Play(HapticTypes type);
/// Raised for each pulse, whether or not the device can play it.
Event<HapticTypes>& OnPlayed();

}  // namespace Haptics
