/*
 * Connects the game's sources with whichever output is open. In a step each tracked source
 * advances and leaves its voice orders in a shared list, which then goes to the mix in one piece.
 * Voice numbers are given out even when nothing is open, so sources run the same way in silence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Playback.h"
#include "engine/audio/output/AudioDevice.h"
#include "engine/audio/output/ClipWorkshop.h"

namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    /// Only with speakers: the loopback waits for its clips instead.
    std::unique_ptr<ClipWorkshop> workshop;
    std::vector<Ref<AudioSource>> playing;
    std::vector<VoiceOrder> orders;
    VoiceId lastVoice = 0;
};

AudioState& State() {
    static auto& state = RunStatic<AudioState>();
    return state;
}

void Order(VoiceOrder order) {
    if (State().device) State().orders.push_back(std::move(order));
}

}  // namespace

bool Audio::OpenSpeakers() {
    Close();
    State().device = AudioDevice::Open(AudioDevice::Kind::Speakers);
    if (!State().device) {
        Log::Warning("There is no audio device: playing without sound");
        return false;
    }
    State().workshop = std::make_unique<ClipWorkshop>();
    return true;
}

bool Audio::OpenLoopback() {
    Close();
    State().device = AudioDevice::Open(AudioDevice::Kind::Loopback);
    return State().device != nullptr;
}

void Audio::Close() {
    // The playing sources and the voice counter are kept, so sources go on keeping time across a
    // change of output and numbers are not given out twice.
    State().device.reset();
    State().workshop.reset();
    State().orders.clear();
}

void Audio::SetBufferSize(int frames) {
    if (State().device) State().device->SetBlockSize(frames);
}

void Audio::Preload(const AudioClipPtr& clip) {
    if (State().workshop) State().workshop->Request(clip, false);
}

void Audio::Step(float seconds) {
    AudioState& state = State();
    // This comes before `Submit`, because advancing is what writes the step's start and change
    // orders. Sources that are gone or have finished leave the list here.
    std::erase_if(state.playing, [&](const Ref<AudioSource>& source) { return !source || !source->Advance(seconds); });
    if (state.device) state.device->Mix().Submit(state.orders);
    state.orders.clear();
}

std::vector<StereoFrame> Audio::Record(float seconds) {
    // Only speakers have a workshop, so its presence tells them from the loopback.
    if (!State().device || State().workshop) return {};
    return State().device->Record(std::size_t(std::lround(seconds * MixRate)));
}

void Playback::Track(AudioSource& source) {
    auto& playing = State().playing;
    // A source listed twice would be advanced twice in a step and run at double speed.
    if (std::ranges::none_of(playing, [&](const Ref<AudioSource>& other) { return other.Get() == &source; })) {
        playing.emplace_back(&source);
    }
}

VoiceId Playback::StartVoice(const AudioClipPtr& clip, const VoiceSettings& settings) {
    AudioState& state = State();
    if (state.workshop) {
        state.workshop->Request(clip, true);
    } else if (state.device) {
        // The loopback synthesises on the spot, since a voice is silent until its clip is ready
        // and a recording would miss the beginning.
        clip->Samples();
    }
    // Counting up before use makes the first voice 1, which leaves 0 to mean that a source has no
    // voice.
    Order({VoiceOrder::Kind::Start, ++state.lastVoice, clip, settings});
    return state.lastVoice;
}

void Playback::ChangeVoice(VoiceId voice, const VoiceSettings& settings) {
    Order({VoiceOrder::Kind::Change, voice, nullptr, settings});
}

void Playback::StopVoice(VoiceId voice) {
    Order({VoiceOrder::Kind::Stop, voice, nullptr, {}});
}
