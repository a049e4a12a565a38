#pragma once

#include "engine/audio/output/VoiceMix.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

/// Streams a `VoiceMix` through OpenAL. OpenAL has neither groups nor free filters, so it is given one finished
/// stereo stream. Only one device may be open at a time.
class AudioDevice {
public:
    enum class Kind {
        /// The system's default output, fed by a thread of its own.
        Speakers,
        /// No hardware: sound is made only when `Record` asks for it.
        Loopback
    };

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(Kind kind);
    ~AudioDevice();

    VoiceMix& Mix() { return mix; }
    /// Frames mixed at a time: fewer answer sooner, more ride out a busy machine.
    void SetBlockSize(int frames) { blockSize = frames; }
    /// Loopback only: the next `frameCount` frames, as they would leave the speakers.
    std::vector<StereoFrame> Record(std::size_t frameCount);

private:
    struct Stream;

    explicit AudioDevice(std::unique_ptr<Stream> stream);
    /// Mixes `frameCount` frames and queues them.
    void Feed(std::size_t frameCount);
    void KeepFed(const std::stop_token& stop);

    std::unique_ptr<Stream> stream;
    VoiceMix mix;
    std::atomic<int> blockSize = 512;
    std::jthread feeder;
};
