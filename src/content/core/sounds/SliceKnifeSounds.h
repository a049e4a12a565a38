#pragma once

#include "game/core/audio/SoundEffect.h"

/// The three sounds of a sashimi knife.
namespace SliceKnifeSounds {

/// Entering a slab.
SoundEffectPtr CutInit();
/// Gliding through it; meant to be asked for in every step.
SoundEffectPtr Cut();
/// Coming free.
SoundEffectPtr EndCut();

}  // namespace SliceKnifeSounds
