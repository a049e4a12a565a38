#pragma once

#include "engine/audio/synth/Generators.h"

#include <initializer_list>

/// The tuned voices of the music and the jingles. Each note peaks at 1; pitches are in hertz.
namespace Instruments {

/// A step of D major pentatonic, the key of everything in the game, so that effects never clash with the music.
/// 0 is the D above middle C, 5 the D an octave up, -1 the B below.
float Note(int step);

Synth::Wave Koto(float pitch, float seconds = 2.2f);
Synth::Wave Marimba(float pitch, float seconds = 0.6f);
Synth::Wave Kalimba(float pitch, float seconds = 1.6f);
Synth::Wave Chime(float pitch, float seconds = 1.2f);
Synth::Wave Bass(float pitch, float seconds);
/// A breathy bamboo flute, held for `seconds`.
Synth::Wave Flute(float pitch, float seconds);

using Instrument = Synth::Wave (*)(float pitch, float seconds);

/// Steps of the scale played `gap` seconds apart, each ringing for `seconds`.
Synth::Wave Run(Instrument instrument, std::initializer_list<int> steps, float gap, float seconds);

}  // namespace Instruments
