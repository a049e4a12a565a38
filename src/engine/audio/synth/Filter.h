#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    /// The resonance with no bump at the cutoff.
    static constexpr float Flat = 0.707f;

    void Tune(float hertz, float sampleRate, float resonance = Flat) {
        constexpr float highestShareOfRate = 0.47f;
        slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / sampleRate, 0.f, highestShareOfRate));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands Process(float input) {
        // Keeps the state out of the denormal range, where arithmetic is very slow.
        constexpr float floor = 1e-15f;
        const float band = scale * (bandState + slope * (input + floor - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState + floor;
        lowState = 2 * low - lowState;
        return {low, damping * band, input - damping * band - low};
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace Synth
