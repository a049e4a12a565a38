#pragma once

#include "engine/audio/AudioClip.h"

/// The bar's tune: a hundred seconds in D major pentatonic, as two stems of one length that are played together.
namespace Music {

/// Koto, flute, kalimba, marimba and bass.
AudioClipPtr MelodicStem();
/// Hand drum, wood blocks, shaker and a small bell.
AudioClipPtr PercussiveStem();

}  // namespace Music
