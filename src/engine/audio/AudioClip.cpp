/*
 * Synthesises a clip on the first request for its samples and keeps the result for later callers.
 * Threads that ask meanwhile wait for that one run.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <limits>

AudioClip::AudioClip(std::string name, float seconds, Builder builder)
    : name(std::move(name)), seconds(seconds), builder(std::move(builder)) {}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    std::call_once(built, [this] {
        Synth::Wave wave = builder();
        wave.Resize(seconds);
        samples.resize(wave.samples.size());
        std::ranges::transform(wave.samples, samples.begin(), [](float sample) {
            // Clamping comes first because a value beyond 16 bits would not survive the cast: 1.5
            // becomes 32767, and -1 becomes -32767.
            return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * std::numeric_limits<std::int16_t>::max());
        });
        // Set last, with release order, so a thread that sees it through `IsReady` also sees the
        // finished samples.
        ready.store(true, std::memory_order_release);
    });
    return samples;
}
