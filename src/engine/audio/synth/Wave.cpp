/*
 * Implements the shaping steps of a `Wave`, which rewrite `samples` in place and return the wave
 * itself, so the order of a chain changes its result. Envelopes go through `Shape`, filters
 * through `RunFilter`, and times in seconds become sample counts through `SampleCount`. `Reverb`
 * feeds parallel `Echo` combs into two all-passes in a row. `Wrap` and `CrossfadeLoop` first fold
 * the excess into the start and then cut with `Resize`, while `Normalize` and `Level` measure the
 * wave before they scale it.
 */
#include "engine/audio/synth/Wave.h"

#include "engine/audio/synth/Filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

/// Multiplies each sample by `gainAt(progress)`, with progress running from 0 to 1.
template <class GainAt>
void Shape(std::vector<float>& samples, GainAt gainAt) {
    // The last sample gets a progress just below 1: four samples see 0, 0.25, 0.5 and 0.75. The
    // lower bound of 1 avoids dividing by zero for an empty wave.
    const float step = 1 / static_cast<float>(std::max<std::size_t>(samples.size(), 1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gainAt(static_cast<float>(i) * step);
    }
}

void RunFilter(std::vector<float>& samples, Glide hertz, float resonance, float Filter::Bands::* band) {
    constexpr std::size_t retuneEvery = 32;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Tuning costs a tangent, so it is done once a millisecond. Index 0 passes the test too,
        // so the filter is tuned before its first sample.
        if (i % retuneEvery == 0) {
            filter.Tune(hertz.At(static_cast<float>(i) / static_cast<float>(samples.size())), SampleRate, resonance);
        }
        samples[i] = filter.Process(samples[i]).*band;
    }
}

/// One recirculating delay of the reverb.
class Echo {
public:
    Echo(std::size_t length, float feedback) : line(length), feedback(feedback) {}

    /// Repeats the input, a little duller each time round.
    float Comb(float input) {
        constexpr float brightness = 0.6f;
        constexpr float denormalFloor = 1e-15f;
        const float output = line[cursor];
        // Moves 60% of the way to the new output, a gentle low-pass inside the loop, so treble
        // loses more than bass on every round.
        dulled += (output - dulled) * brightness;
        Push(input + dulled * feedback + denormalFloor);
        return output;
    }

    /// Smears the input in time without colouring it.
    float AllPass(float input) {
        const float delayed = line[cursor];
        // The same `feedback` must be used here and in the return value; that match keeps all
        // frequencies equally loud.
        const float fed = input + delayed * feedback;
        Push(fed);
        return delayed - fed * feedback;
    }

private:
    // Overwrites the oldest value, so callers read `line[cursor]` first. A value comes back after
    // `line.size()` pushes.
    void Push(float value) {
        line[cursor] = value;
        cursor = cursor + 1 == line.size() ? 0 : cursor + 1;
    }

    std::vector<float> line;
    float feedback;
    std::size_t cursor = 0;
    float dulled = 0;
};

}  // namespace

std::size_t SampleCount(float seconds) {
    // Negative times count as 0; cast to an unsigned type they would become a huge length.
    return static_cast<std::size_t>(std::lround(std::max(0.0, static_cast<double>(seconds)) * SampleRate));
}

float Glide::At(float progress) const {
    // Equal ends skip the power, and a glide held at 0 avoids 0 / 0. Halfway from 100 to 400 Hz
    // lies 200, not 250.
    return from == to ? from : from * std::pow(to / from, progress);
}

Wave::Wave(float seconds) : samples(SampleCount(seconds)) {}

Wave& Wave::Add(const Wave& other, float gain, float at) {
    const std::size_t start = SampleCount(at);
    // Grows with silence and never shortens, so the loop can add to samples past the old end.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
    return *this;
}

Wave& Wave::Gain(float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
    return *this;
}

Wave& Wave::Strike(float attack) {
    constexpr float steepness = 3.5f;
    // The exponential alone would stop at about 0.03; the factor (1 - progress) brings it down to
    // zero.
    Shape(samples, [](float progress) { return std::exp(-steepness * progress) * (1 - progress); });
    return Fade(attack, 0);
}

Wave& Wave::Swell(float peak) {
    Shape(samples, [peak](float progress) {
        const float height = progress < peak ? progress / peak : (1 - progress) / (1 - peak);
        // The squared sine flattens the curve at its foot and top, so the swell has no corner.
        // Half the height still gives a gain of 0.5.
        const float rounded = std::sin(height * HalfTurn / 2);
        return rounded * rounded;
    });
    return *this;
}

Wave& Wave::Fade(float in, float out) {
    // A fade longer than the wave is cut to its length. Where the two fades overlap, their gains
    // multiply.
    const std::size_t rise = std::min(SampleCount(in), samples.size());
    for (std::size_t i = 0; i < rise; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(rise);
    }
    const std::size_t fall = std::min(SampleCount(out), samples.size());
    for (std::size_t i = 0; i < fall; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fall);
    }
    return *this;
}

Wave& Wave::Tremolo(Glide rate, float depth) {
    double turns = 0;
    Shape(samples, [&](float progress) {
        // Relies on `Shape` calling once a sample and in order. The squared sine repeats every
        // half turn, so one whole count of `turns` is one pulse.
        turns += static_cast<double>(rate.At(progress)) / SampleRate;
        const float dip = std::sin(static_cast<float>(turns) * HalfTurn);
        return 1 - depth * dip * dip;
    });
    return *this;
}

Wave& Wave::LowPass(Glide cutoff) {
    RunFilter(samples, cutoff, Filter::Flat, &Filter::Bands::low);
    return *this;
}

Wave& Wave::HighPass(Glide cutoff) {
    RunFilter(samples, cutoff, Filter::Flat, &Filter::Bands::high);
    return *this;
}

Wave& Wave::BandPass(Glide centre, float resonance) {
    // The filter scales its band by the damping, so a narrower band is not louder at its centre.
    RunFilter(samples, centre, resonance, &Filter::Bands::band);
    return *this;
}

Wave& Wave::Reverb(float amount, float seconds) {
    // Prime lengths, in samples, so that the echoes never line up into a pitch.
    constexpr std::array<std::size_t, 6> combLengths = {809, 937, 1031, 1123, 1277, 1429};
    constexpr float leftAtEnd = 0.001f;
    constexpr float smear = 0.6f;

    std::vector<Echo> combs;
    for (const std::size_t length : combLengths) {
        // Each comb falls to a thousandth after `seconds`, whatever its length: for one second,
        // 809 samples need about 0.84 a round and 1429 about 0.73.
        combs.emplace_back(length, std::pow(leftAtEnd, static_cast<float>(length) / (seconds * SampleRate)));
    }
    Echo coarse(347, smear);
    Echo fine(113, smear);

    // The added silence must go through the loop as well, since the echoes ring out in it.
    samples.resize(samples.size() + SampleCount(seconds));
    for (float& sample : samples) {
        float room = 0;
        for (Echo& comb : combs) {
            room += comb.Comb(sample);
        }
        sample += amount * fine.AllPass(coarse.AllPass(room / combLengths.size()));
    }
    return *this;
}

Wave& Wave::Resize(float seconds) {
    samples.resize(SampleCount(seconds));
    return *this;
}

Wave& Wave::Wrap(float seconds) {
    const std::size_t length = SampleCount(seconds);
    // Reads only past the loop and writes only inside it. A long tail folds several times: with a
    // length of 100, sample 250 lands on 50. The test of `length` guards the remainder against
    // zero.
    for (std::size_t i = length; length > 0 && i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    return Resize(seconds);
}

Wave& Wave::CrossfadeLoop(float seconds) {
    const std::size_t length = SampleCount(seconds);
    // The excess to blend, at most one loop long. A wave no longer than the loop gets no blend,
    // only padding.
    const std::size_t overlap = samples.size() > length ? std::min(samples.size() - length, length) : 0;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(overlap) * HalfTurn / 2;
        // At 0 only `samples[length]` sounds, which used to follow the loop's last sample, so the
        // seam is smooth. The squares of sine and cosine add up to 1, which holds the loudness of
        // noise steady.
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    return Resize(seconds);
}

Wave& Wave::Normalize(float peak) {
    const float present = Peak();
    return present > 0 ? Gain(peak / present) : *this;
}

Wave& Wave::Level(float loudness) {
    constexpr float highestPeak = 0.9f;
    const float present = Loudness();
    // The smaller gain wins. For a target of 0.2, a loudness of 0.05 asks for 4, but a peak of 0.3
    // allows 3, which ends at 0.15.
    return present > 0 ? Gain(std::min(loudness / present, highestPeak / Peak())) : *this;
}

float Wave::Seconds() const {
    return static_cast<float>(samples.size()) / SampleRate;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Wave::Loudness() const {
    constexpr std::size_t window = SampleRate / 20;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each sample enters here and leaves 1600 samples later, so one pass covers
        // every window.
        energy += static_cast<double>(samples[i] * samples[i]);
        if (i >= window) {
            energy -= static_cast<double>(samples[i - window] * samples[i - window]);
        }
        most = std::max(most, energy);
    }
    // Divides by a full window even if the wave is shorter, so very short sounds measure quieter.
    return static_cast<float>(std::sqrt(most / window));
}

}  // namespace Synth
