#pragma once

#include <cstddef>
#include <vector>

/// The synthesis kit: everything here is pure, so clips can be built on any thread.
namespace Synth {

/// Samples a second, of every wave and clip.
inline constexpr int SampleRate = 32000;

/// The number of samples that last `seconds`.
std::size_t SampleCount(float seconds);

/// A frequency in hertz that slides, evenly in pitch, over the length of a wave. A plain number holds still.
struct Glide {
    Glide(float hertz) : from(hertz), to(hertz) {}
    Glide(float from, float to) : from(from), to(to) {}

    /// The frequency at `progress`, 0 to 1.
    float At(float progress) const;

    float from;
    float to;
};

/// A stretch of mono sound, and the steps that shape it. Each step works in place, so that they chain.
class Wave {
public:
    Wave() = default;
    /// Silence.
    explicit Wave(float seconds);

    /// Mixes `other` in, starting `at` seconds; the wave grows to hold it.
    Wave& Add(const Wave& other, float gain = 1, float at = 0);
    Wave& Gain(float gain);

    /// A struck envelope: rises for `attack` seconds, then dies away to nothing at the end.
    Wave& Strike(float attack = 0.002f);
    /// A breath: rises until `peak` (0 to 1 of the length) and falls back to nothing.
    Wave& Swell(float peak);
    /// Fades the two ends over the given seconds.
    Wave& Fade(float in, float out);
    /// Pulses the loudness; a `depth` of 1 falls silent between pulses.
    Wave& Tremolo(Glide rate, float depth);

    Wave& LowPass(Glide cutoff);
    Wave& HighPass(Glide cutoff);
    /// Keeps a band around `centre`; a greater `resonance` makes it narrower.
    Wave& BandPass(Glide centre, float resonance);
    /// Adds a small room that rings for `seconds`, and grows by as much.
    Wave& Reverb(float amount, float seconds);

    /// Cuts or pads to a length.
    Wave& Resize(float seconds);
    /// Makes a loop of `seconds` out of separate events: what rings past the end is laid over the start.
    Wave& Wrap(float seconds);
    /// Makes a loop of `seconds` out of a longer, steady noise: the excess is cross-faded into the start.
    Wave& CrossfadeLoop(float seconds);

    /// Scales the wave so that its highest sample is `peak`. Silence stays silent.
    Wave& Normalize(float peak = 1);
    /// Scales the wave to a `Loudness`, or as near to it as full scale allows.
    Wave& Level(float loudness);

    float Seconds() const;
    float Peak() const;
    /// The root mean square of the loudest twentieth of a second.
    float Loudness() const;

    std::vector<float> samples;
};

}  // namespace Synth
