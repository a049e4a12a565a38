#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Object.h"
#include "game/core/audio/SoundSettings3D.h"

class AudioSource;

/// A sound of the game: picks one of its clips, limits how often it is heard, and sets up a source to play it.
/// Each play answers the source used, or null when nothing plays.
class SoundEffect : public Object {
public:
    enum class Mode { Random, RandomNonLast, SequentialAutoReset };
    enum class ConcurrentLimit { None, DontPlay, RestartOldest };

    /// Plays on `definedSource`, or else on one from the `AudioManager`'s pool.
    AudioSource* Play(float volumeMultiplier = 1, AudioSource* definedSource = nullptr);
    /// Plays the clip at `index`, or the last one when there are fewer.
    AudioSource* Play(int index, float volumeMultiplier, AudioSource* definedSource);
    AudioSource* Play3D(Vec3 position, float volumeMultiplier = 1, AudioSource* definedSource = nullptr);
    /// Stops every pooled source that plays this effect.
    void StopAll();

    std::string name;
    float volume = 1;
    /// Real seconds that must pass between two plays.
    float minDelay = 0;
    ConcurrentLimit concurrentLimit = ConcurrentLimit::None;
    /// 0 is no limit.
    int maxConcurrentSounds = 1;
    /// Real seconds without a play after which the sequential mode starts over.
    float sequentialResetTime = 1;
    Mode mode = Mode::Random;
    std::vector<AudioClipPtr> clips;
    AudioGroupPtr mixerAttach;
    bool looping = false;
    /// Draws the pitch from `pitchSlider` in place of `pitch`.
    bool pitchRange = false;
    float pitch = 1;
    Vec2 pitchSlider = Vec2::One;
    /// Starts after a delay drawn from `playDelayedSlider`, in seconds.
    bool playDelayed = false;
    Vec2 playDelayedSlider = Vec2::One;
    int priority = 0;
    std::optional<SoundSettings3D> soundSettings3D;

private:
    int ChooseClip();
    bool HasClips() const;
    /// Applies the minimum delay and the limit on copies.
    bool Admit();
    void Start(AudioSource& source, int index, float volumeMultiplier);

    int lastIndex = -1;
    double nextResetTime = 0;
    double lastPlayTime = 0;
};

using SoundEffectPtr = std::shared_ptr<SoundEffect>;
