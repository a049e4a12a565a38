#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/synth/Filter.h"

#include <cstdint>
#include <span>

/// Frames a second of the mix.
inline constexpr int MixRate = 48000;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Names one play of a clip; 0 is none.
using VoiceId = std::uint64_t;

/// How a voice sounds just now, with its source's group and place already worked in.
struct VoiceSettings {
    float gain = 1;
    /// -1 (left) to 1 (right).
    float pan = 0;
    float pitch = 1;
    float highPass = AudioGroup::OpenHighPass;
    float lowPass = AudioGroup::OpenLowPass;
    bool loop = false;
    int priority = 0;
};

/// One clip being heard. It keeps time silently while its clip is not ready, so stems started together stay together.
class Voice {
public:
    Voice(AudioClipPtr clip, const VoiceSettings& settings);

    /// Adds the next stretch of the clip to `mix`.
    void AddTo(std::span<StereoFrame> mix);
    /// Fades out within a few milliseconds, which avoids a click.
    void Release() { released = true; }
    bool IsFinished() const { return finished; }

    VoiceSettings settings;

private:
    StereoFrame TargetGain() const;
    /// The clip's value at `position`, which lies between two samples.
    float Read(std::span<const std::int16_t> samples) const;
    void Advance(double distance);

    AudioClipPtr clip;
    /// Both in samples of the clip.
    double length;
    double position;
    StereoFrame gain;
    Synth::Filter highPass;
    Synth::Filter lowPass;
    bool released = false;
    bool finished;
};
