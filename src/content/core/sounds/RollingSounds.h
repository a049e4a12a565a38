#pragma once

#include "game/core/audio/SoundEffect.h"
#include "game/rolling/IngredientTypes.h"

namespace RollingSounds {

/// The loop of a roll trundling along the counter.
AudioClipPtr Rumble();
/// What a sheet of this ingredient sounds like as it is rolled up; null for those that make the usual sound.
SoundEffectPtr Of(IngredientTypes ingredient);

}  // namespace RollingSounds
