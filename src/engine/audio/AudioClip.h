#pragma once

#include "engine/audio/synth/Wave.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// A mono sound that is synthesised only when somebody is going to hear it. Its length is stated beforehand, so
/// the game runs the same whether or not the samples are ever made.
class AudioClip {
public:
    /// Runs at most once, on any thread, so it must be pure. Its wave is cut or padded to the clip's length.
    using Builder = std::function<Synth::Wave()>;

    AudioClip(std::string name, float seconds, Builder builder);

    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const { return seconds; }
    std::size_t SampleCount() const { return Synth::SampleCount(seconds); }

    /// Whether `Samples` returns at once.
    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    /// The samples at `Synth::SampleRate`; blocks while they are synthesised.
    const std::vector<std::int16_t>& Samples() const;

private:
    std::string name;
    float seconds;
    Builder builder;
    mutable std::once_flag built;
    mutable std::atomic<bool> ready = false;
    mutable std::vector<std::int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
