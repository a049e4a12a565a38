/*
 * Builds the raw waves from which clips are made. The public generators begin with a silent `Wave`
 * of the asked length and write into its samples. `Noise` and `Crackle` draw from the caller's
 * `Dice`, so their result depends on the draws made before; the others give the same wave for the
 * same arguments. `Ring` and `Pluck` sum dying sines from `AddDyingSine`, then fade the ends.
 */
#include "engine/audio/synth/Generators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr double FullTurn = 2 * std::numbers::pi;
/// Anything higher would fold back as a false, lower pitch.
constexpr float HighestPitch = SampleRate * 0.45f;

/// Adds a sine that has died away after `seconds`. A two-term recurrence gives it with no call to `sin` a sample.
void AddDyingSine(Wave& wave, float pitch, float gain, float seconds) {
    constexpr double leftAtEnd = 0.001;
    const std::size_t count = std::min(SampleCount(seconds), wave.samples.size());
    // A count of 0 must leave here, since the decay below divides by it.
    if (pitch > HighestPitch || count == 0) {
        return;
    }
    const double angle = FullTurn * pitch / SampleRate;
    // The loss for one sample, so that `count` of them leave a thousandth: 32000 samples give
    // about 0.999784.
    const double decay = std::pow(leftAtEnd, 1.0 / static_cast<double>(count));
    const double pull = 2 * decay * std::cos(angle);
    double previous = 0;
    // The recurrence needs two known values: sample 0 is sin(0) = 0, which is why the loop starts
    // at 1, and this is sample 1.
    double current = gain * decay * std::sin(angle);
    for (std::size_t i = 1; i < count; ++i) {
        wave.samples[i] += static_cast<float>(current);
        const double next = pull * current - decay * decay * previous;
        previous = current;
        current = next;
    }
}

}  // namespace

Wave Noise(float seconds, Dice& dice) {
    Wave wave(seconds);
    for (float& sample : wave.samples) {
        sample = dice.Range(-1, 1);
    }
    return wave;
}

Wave Crackle(float seconds, float perSecond, Dice& dice) {
    Wave wave(seconds);
    // Gaps average 1 / `perSecond`: at 100 a second they run from 0 to 640 samples. The added 1
    // moves on even when a gap rounds to 0.
    for (std::size_t i = 1; i < wave.samples.size(); i += 1 + SampleCount(dice.Range(0, 2) / perSecond)) {
        wave.samples[i] = std::copysign(dice.Range(0.3f, 1), dice.Range(-1, 1));
    }
    return wave;
}

Wave Tone(float seconds, Glide pitch, std::initializer_list<float> harmonics) {
    Wave wave(seconds);
    const double slide = std::pow(static_cast<double>(pitch.to / pitch.from), 1.0 / (seconds * SampleRate));
    double hertz = pitch.from;
    double turns = 0;
    for (float& sample : wave.samples) {
        // Whole turns can go because the multiples are whole numbers; a small angle keeps `float`
        // precise in long tones.
        const auto angle = static_cast<float>(FullTurn * (turns - std::floor(turns)));
        float multiple = 1;
        for (const float gain : harmonics) {
            // Tested at each sample, as a glide can carry a harmonic across the limit of 14400 Hz:
            // at 5000 Hz the third is left out.
            if (multiple * hertz < HighestPitch) {
                sample += gain * std::sin(angle * multiple);
            }
            ++multiple;
        }
        // Summing the phase step by step keeps the wave unbroken while the pitch slides.
        turns += hertz / SampleRate;
        hertz *= slide;
    }
    return wave;
}

Wave Ring(float seconds, float pitch, std::initializer_list<Partial> partials) {
    Wave wave(seconds);
    for (const Partial& partial : partials) {
        AddDyingSine(wave, pitch * partial.ratio, partial.gain, seconds * partial.life);
    }
    wave.Fade(0.001f, seconds / 10);
    return wave;
}

Wave Pluck(float seconds, float pitch, float brightness) {
    constexpr int harmonicCount = 12;
    constexpr float pluckedAt = 0.17f;  // Of the string's length.
    constexpr float stiffness = 0.0002f;
    constexpr float trebleLoss = 0.4f;

    Wave wave(seconds);
    for (int harmonic = 1; harmonic <= harmonicCount; ++harmonic) {
        const auto n = static_cast<float>(harmonic);
        // Harmonics with a node near the plucked point come out weak, such as the sixth, with
        // sin(1.02 pi). The second is divided by about 4.6 at brightness 0 and 2.3 at 1.
        const float gain = std::sin(std::numbers::pi_v<float> * n * pluckedAt) / std::pow(n, 2.2f - brightness);
        AddDyingSine(wave, pitch * n * (1 + stiffness * n * n), gain, seconds / (1 + trebleLoss * (n - 1)));
    }
    wave.Fade(0.002f, seconds / 10).Normalize();
    return wave;
}

}  // namespace Synth
