/*
 * Renders the voice mix into buffers and streams them through a single OpenAL source. With
 * speakers, a thread wakes every few milliseconds, removes the buffers that have been played and
 * tops up the queue. With the loopback there is no thread, and `Record` mixes, queues and renders
 * in the caller's. Both ways go through `Feed`, so a recording takes the same path through the mix
 * as live sound.
 */
#include "engine/audio/output/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace {

// Buffers kept in the queue. At the default block size that is 5 x 512 = 2560 frames, which is
// also about how late a change is heard.
constexpr int BlocksAhead = 5;
constexpr int DeviceUpdatesPerSecond = 100;
// Must stay well below the time the queued blocks last, or the source runs dry between two visits.
constexpr std::chrono::milliseconds FeedInterval(4);

constexpr std::array<ALCint, 5> SpeakerFormat = {ALC_FREQUENCY, MixRate, ALC_REFRESH, DeviceUpdatesPerSecond, 0};
// OpenAL's own limiter is off in the loopback, so that a recording shows what ours lets through.
constexpr std::array<ALCint, 9> LoopbackFormat = {ALC_FREQUENCY,
                                                  MixRate,
                                                  ALC_FORMAT_CHANNELS_SOFT,
                                                  ALC_STEREO_SOFT,
                                                  ALC_FORMAT_TYPE_SOFT,
                                                  ALC_FLOAT_SOFT,
                                                  ALC_OUTPUT_LIMITER_SOFT,
                                                  ALC_FALSE,
                                                  0};

/// The system's sound libraries print a screenful when they find no card. We report that once, ourselves.
class MutedStandardError {
public:
    MutedStandardError() : original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        // Redirected only if the original was saved, since otherwise it could not be put back.
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (original < 0) return;
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

}  // namespace

/// The OpenAL objects behind one streamed source.
struct AudioDevice::Stream {
    // The order matters: stopping the source marks its buffers as played, so they can be removed
    // and deleted, which needs the context still current. The context goes next, and the device
    // last, as it cannot close while it has one. Each check allows for an `Open` that failed
    // halfway.
    ~Stream() {
        if (source != 0) {
            alSourceStop(source);
            DiscardPlayedBuffers();
            alDeleteSources(1, &source);
        }
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    bool Open(Kind kind) {
        const bool loopback = kind == Kind::Loopback;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device) {
            return false;
        }
        context = alcCreateContext(device, loopback ? LoopbackFormat.data() : SpeakerFormat.data());
        if (!context || !alcMakeContextCurrent(context)) {
            return false;
        }
        alGenSources(1, &source);
        // Sends left and right straight to their speakers, because panning is already done in the
        // mix.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        return source != 0;
    }

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool IsConnected() const {
        // Starts as true, so a query that writes nothing counts as connected.
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_TRUE;
    }

    void DiscardPlayedBuffers() const {
        // Only buffers already played can be taken out of the queue. Each is made anew in `Queue`,
        // so it is deleted here.
        for (ALint left = Query(AL_BUFFERS_PROCESSED); left > 0; --left) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    void Queue(std::span<const StereoFrame> frames) const {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the frames, so the caller may drop them on return.
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(), static_cast<ALsizei>(frames.size_bytes()),
                     MixRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    /// A source that has run dry stops by itself.
    void KeepPlaying() const {
        if (Query(AL_SOURCE_STATE) != AL_PLAYING) {
            alSourcePlay(source);
        }
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
    // Lives until the function returns, so standard error is muted only while the device is
    // opened.
    const MutedStandardError muted;
    auto stream = std::make_unique<Stream>();
    if (!stream->Open(kind)) {
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(stream)));
    if (kind == Kind::Speakers) {
        // Started last, once everything the thread uses is in place. The plain pointer stays valid
        // when the `unique_ptr` moves, because the device itself does not.
        device->feeder = std::jthread([self = device.get()](const std::stop_token& stop) { self->KeepFed(stop); });
    }
    return device;
}

AudioDevice::AudioDevice(std::unique_ptr<Stream> stream) : stream(std::move(stream)) {}

// Defined here, where `Stream` is complete. Members go in reverse order, so the feeder is stopped
// and joined before the mix and the stream it uses are destroyed.
AudioDevice::~AudioDevice() = default;

std::vector<StereoFrame> AudioDevice::Record(std::size_t frameCount) {
    // The stream is kept a few frames ahead of the recording: OpenAL fades a source that runs dry.
    constexpr std::size_t lead = 32;
    stream->DiscardPlayedBuffers();
    // Only an empty queue gets the lead. A first call for 1000 frames queues 1032 and renders
    // 1000; the next queues 1000 more, and 32 are left over again.
    Feed(stream->Query(AL_BUFFERS_QUEUED) == 0 ? frameCount + lead : frameCount);
    stream->KeepPlaying();

    std::vector<StereoFrame> frames(frameCount);
    alcRenderSamplesSOFT(stream->device, frames.data(), static_cast<ALCsizei>(frameCount));
    return frames;
}

void AudioDevice::Feed(std::size_t frameCount) {
    std::vector<StereoFrame> frames(frameCount);
    mix.Render(frames);
    stream->Queue(frames);
}

void AudioDevice::KeepFed(const std::stop_token& stop) {
    // As many frames as pass in one interval.
    std::vector<StereoFrame> unheard(MixRate * FeedInterval.count() / 1000);
    while (!stop.stop_requested()) {
        if (stream->IsConnected()) {
            stream->DiscardPlayedBuffers();
            for (ALint queued = stream->Query(AL_BUFFERS_QUEUED); queued < BlocksAhead; ++queued) {
                // The block size is read for each block, so a change from the game's thread
                // applies from the next one.
                Feed(static_cast<std::size_t>(blockSize));
            }
            stream->KeepPlaying();
        } else {
            // With the device gone, the mix is still rendered and thrown away, so that voices move
            // on and end as they would have.
            mix.Render(unheard);
        }
        std::this_thread::sleep_for(FeedInterval);
    }
}
