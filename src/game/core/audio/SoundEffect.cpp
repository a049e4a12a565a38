/*
 * Turns a request for a sound into a configured and started AudioSource. Play and Play3D check
 * that there are clips and that the effect is admitted, then take the caller's source or one from
 * the AudioManager, and end in Start, which writes the common settings and starts the source. The
 * plays are linked by lastIndex: Start records it, and ChooseClip reads it to avoid a repeat or to
 * step through the clips.
 */
#include "game/core/audio/SoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"

namespace {

constexpr float PitchLimit = 3;

/// Sound has its own chance, so that retuning an effect never changes how a seeded game unfolds.
Rng& SoundRandom() {
    static auto& random = RunStatic<Rng>();
    return random;
}

}  // namespace

AudioSource* SoundEffect::Play(float volumeMultiplier, AudioSource* definedSource) {
    return Play(ChooseClip(), volumeMultiplier, definedSource);
}

AudioSource* SoundEffect::Play(int index, float volumeMultiplier, AudioSource* definedSource) {
    if (!HasClips() || !Admit()) return nullptr;

    AudioSource& source = definedSource ? *definedSource : AudioManager::Instance().GetFreeAudioSource(*this);
    source.loop = looping;
    Start(source, index, volumeMultiplier);
    return &source;
}

AudioSource* SoundEffect::Play3D(Vec3 position, float volumeMultiplier, AudioSource* definedSource) {
    if (!HasClips() || !Admit()) return nullptr;

    AudioSource& source = definedSource ? *definedSource : AudioManager::Instance().GetFreeAudioSource3D(*this);
    source.Self().SetPosition(position);
    source.space = soundSettings3D.value_or(SoundSettings3D{});
    // Set after the copy, so linear rolloff replaces whatever soundSettings3D holds.
    source.space->volumeRolloff = AudioRolloff::Linear;
    Start(source, ChooseClip(), volumeMultiplier);
    return &source;
}

void SoundEffect::StopAll() {
    AudioManager::Instance().StopAllSourcesOfEffect(*this);
}

int SoundEffect::ChooseClip() {
    const int count = int(clips.size());
    if (mode == Mode::SequentialAutoReset) {
        if (Time::RealNow() >= nextResetTime) lastIndex = -1;
        nextResetTime = Time::RealNow() + sequentialResetTime;
        // With three clips, quick plays give 0, 1, 2 and then 3, which Start clamps to 2, so the
        // last clip repeats until the reset time has passed.
        return lastIndex + 1;
    }
    // RandomNonLast draws again until the index differs from the last one. A single clip could
    // never differ, hence the test on count.
    int index = SoundRandom().Int(0, count);
    while (mode == Mode::RandomNonLast && count > 1 && index == lastIndex) index = SoundRandom().Int(0, count);
    return index;
}

bool SoundEffect::HasClips() const {
    if (clips.empty()) Log::Warning("Trying to play sound effect {}, but no clips are assigned", name);
    return !clips.empty();
}

bool SoundEffect::Admit() {
    if (Time::RealNow() + Time::Tolerance < lastPlayTime + minDelay) return false;
    lastPlayTime = Time::RealNow();
    return concurrentLimit != ConcurrentLimit::DontPlay || AudioManager::Instance().IsBelowConcurrentLimit(*this);
}

void SoundEffect::Start(AudioSource& source, int index, float volumeMultiplier) {
    lastIndex = std::clamp(index, 0, int(clips.size()) - 1);
    source.priority = priority;
    source.clip = clips[lastIndex];
    // The three factors multiply: 0.5 for the effect, 0.8 for the game and 0.5 from the caller
    // give 0.2.
    source.volume = volume * AudioManager::Instance().soundVolume * volumeMultiplier;
    source.group = mixerAttach;
    source.pitch =
        pitchRange ? SoundRandom().Range(pitchSlider.x, pitchSlider.y) : std::clamp(pitch, -PitchLimit, PitchLimit);
    source.Play(playDelayed ? SoundRandom().Range(playDelayedSlider.x, playDelayedSlider.y) : 0);
}
