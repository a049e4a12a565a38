/*
 * Keeps a source's place in its clip by the game's clock and reports it to the output as voice
 * orders. `Play` only notes the clip and has the source tracked; the voice is started by a later
 * `Advance`, once the delay is over. From then on each step works out fresh settings from the
 * fields, the group and the listener, sends them, and moves the position on by the same pitch.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Playback.h"

namespace {

/// World units a second: a unit is about seven centimetres.
constexpr float SpeedOfSound = 5000;
/// Keeps a jump of the camera from sounding as a squeal.
constexpr float GreatestDopplerShift = 0.1f;

float Attenuation(const AudioSpace& space, float distance) {
    if (distance <= space.minDistance) return 1;
    // Linear runs from 1 at the near distance to 0 at the far one: with 10 and 110, a distance of
    // 60 gives 0.5.
    if (space.volumeRolloff == AudioRolloff::Linear)
        return Math::InverseLerp(space.maxDistance, space.minDistance, distance);
    // Inverse distance: with a near distance of 1, a sound 4 away has a gain of 0.25. Past the far
    // distance it stays at the last value.
    return space.minDistance / std::min(distance, space.maxDistance);
}

}  // namespace

void AudioSource::Play(float delay) {
    Stop();
    if (!clip || clip->Length() <= 0 || !IsRunning()) return;
    play.clip = clip;
    play.delay = delay;
    play.position = pitch < 0 ? clip->Length() : 0;
    Playback::Track(*this);
}

void AudioSource::Stop() {
    if (play.voice != 0) Playback::StopVoice(play.voice);
    play = PlayState{};
}

bool AudioSource::Advance(float seconds) {
    if (!IsPlaying()) return false;
    // The step that uses up the delay makes no sound yet; the voice starts with the one after.
    if (play.delay > Time::Tolerance) {
        play.delay -= seconds;
        return true;
    }

    const VoiceSettings settings = Settings(seconds);
    if (play.voice == 0) {
        play.voice = Playback::StartVoice(play.clip, settings);
    } else {
        Playback::ChangeVoice(play.voice, settings);
    }

    const double length = play.clip->Length();
    play.position += seconds * settings.pitch;
    if (loop) {
        // `floor` wraps in both directions: in a clip of 2 seconds, 2.5 becomes 0.5 and, playing
        // backwards, -0.5 becomes 1.5.
        play.position -= std::floor(play.position / length) * length;
    } else if (play.position < 0 || play.position >= length) {
        // The voice is not stopped: the output runs a little behind the game, and ends it by itself.
        play = PlayState{};
    }
    return IsPlaying();
}

VoiceSettings AudioSource::Settings(float seconds) {
    const AudioGroup routing = group ? group->Combined() : AudioGroup{};
    VoiceSettings settings{.gain = volume * routing.Gain(),
                           .pitch = pitch * routing.pitch,
                           .highPass = routing.highPass,
                           .lowPass = routing.lowPass,
                           .loop = loop,
                           .priority = priority};
    if (space) ApplySpace(settings, seconds);
    return settings;
}

void AudioSource::ApplySpace(VoiceSettings& settings, float seconds) {
    const AudioListener* listener = AudioListener::Current();
    if (!listener) return;

    const Vec3 offset = Self().Position() - listener->Self().Position();
    const float distance = offset.Length();
    // Speed away from the listener. The first step has no earlier distance to compare with, so it
    // counts as standing still.
    const float retreat = (distance - play.distance.value_or(distance)) / seconds;
    play.distance = distance;

    settings.gain *= Attenuation(*space, distance);
    // -1 is fully left and 1 fully right. A spread of 0 keeps the whole pan, and 180 multiplies it
    // by cos 90, which centres the sound.
    settings.pan = Vec3::Dot(offset.Normalized(), listener->Self().Right()) * Math::CosDeg(float(space->spread) / 2);
    // Moving away lowers the pitch: at 250 units a second and a level of 1 the shift is 0.05, so
    // the pitch is multiplied by 0.95.
    settings.pitch *=
        1 - std::clamp(space->dopplerLevel * retreat / SpeedOfSound, -GreatestDopplerShift, GreatestDopplerShift);
}
