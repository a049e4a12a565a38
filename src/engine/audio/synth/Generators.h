#pragma once

#include "engine/audio/synth/Wave.h"
#include "engine/math/Rng.h"

#include <initializer_list>

namespace Synth {

/// The chance in one clip. It is apart from the game's random source, which sound must never disturb.
class Dice : public Rng {
public:
    using Rng::Rng;

    /// `value`, off by at most `share` of itself either way.
    float Near(float value, float share = 0.06f) { return value * Range(1 - share, 1 + share); }
};

/// One of the pitches at which a struck body rings.
struct Partial {
    /// Of the body's own pitch.
    float ratio;
    float gain;
    /// The share of the wave's length for which it rings.
    float life;
};

/// White noise.
Wave Noise(float seconds, Dice& dice);
/// Single clicks at random moments, about `perSecond` of them: the raw stuff of grains, scrapes and fizz.
Wave Crackle(float seconds, float perSecond, Dice& dice);
/// A steady tone; `harmonics` are the gains of its pitch, twice its pitch, and so on.
Wave Tone(float seconds, Glide pitch, std::initializer_list<float> harmonics = {1});
/// A struck body (wood, china, metal), ringing and dying away.
Wave Ring(float seconds, float pitch, std::initializer_list<Partial> partials);
/// A plucked string. `brightness` runs from 0 (a thumb) to 1 (a plectrum).
Wave Pluck(float seconds, float pitch, float brightness);

}  // namespace Synth
