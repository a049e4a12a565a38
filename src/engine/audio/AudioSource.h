#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSpace.h"
#include "engine/scene/Component.h"

struct VoiceSettings;

/// Plays one clip at a time. Its state follows the game's steps in real time, whether or not anything is heard.
/// Changes to its fields take effect at the end of the step; a new `clip` only with the next `Play`.
class AudioSource : public Component {
public:
    /// Starts from the beginning, after `delay` seconds. Does nothing without a clip, or unless the source is running.
    void Play(float delay = 0);
    void Stop();
    /// Also true while it waits out its delay.
    bool IsPlaying() const { return play.clip != nullptr; }
    /// Seconds into the clip.
    float Position() const { return float(play.position); }

    /// For `Audio::Step`. False once it has nothing more to play.
    bool Advance(float seconds);

    AudioClipPtr clip;
    AudioGroupPtr group;
    float volume = 1;
    /// Speed; below zero the clip plays backwards from its end.
    float pitch = 1;
    bool loop = false;
    /// When too many sounds play at once, those with the highest number are dropped.
    int priority = 0;
    /// With one, the source is heard from where its node is by the `AudioListener`; without, it has no place.
    std::optional<AudioSpace> space;

protected:
    void OnDisable() override { Stop(); }

private:
    struct PlayState {
        AudioClipPtr clip;
        double delay = 0;
        double position = 0;
        /// 0 until the delay is over.
        std::uint64_t voice = 0;
        /// From the listener, in the step before.
        std::optional<float> distance;
    };

    VoiceSettings Settings(float seconds);
    void ApplySpace(VoiceSettings& settings, float seconds);

    Transient<PlayState> play;
};
