/*
 * Plays and stops named effects, and steers the music by tweening parameters of the mixer. An
 * effect is given as a pointer to member and looked up on the AudioManager's Sounds, so callers
 * need no instance. The music methods only choose targets and durations. Move runs them as one
 * sequence per parameter, so moves of different parameters can overlap, while a new move replaces
 * the old one of the same parameter.
 */
#include "game/core/audio/Sounds.h"

#include "game/core/audio/AudioManager.h"

namespace {

constexpr float FullDecibels = 0;
constexpr float RollDecibels = -8;
constexpr float ThinHighPass = 500;
constexpr float MuffledLowPass = 100;
constexpr float SaggingPitch = 0.75f;

}  // namespace

void Sounds::Play(Effect effect) {
    if (const SoundEffectPtr& sound = AudioManager::Instance().sfx.*effect) sound->Play();
}

void Sounds::StopAll(Effect effect) {
    if (const SoundEffectPtr& sound = AudioManager::Instance().sfx.*effect) sound->StopAll();
}

void Sounds::MusicReset(float timeToReach) {
    MusicGamePlayState(timeToReach);
}

void Sounds::MusicGamePlayState(float timeToReach) {
    Move(MelodicVol, {{FullDecibels, timeToReach}});
    Move(PercussiveVol, {{FullDecibels, timeToReach}});
}

void Sounds::MusioIdleState(float timeToReach) {
    Move(MelodicVol, {{FullDecibels, timeToReach}});
    Move(PercussiveVol, {{AudioGroup::SilentDecibels, timeToReach}});
}

void Sounds::MusicThinState(float timeToReach) {
    Move(MusicHiPass, {{ThinHighPass, timeToReach}});
}

void Sounds::MusicFullState(float timeToReach) {
    Move(MusicHiPass, {{AudioGroup::OpenHighPass, timeToReach}});
}

void Sounds::MusicTransition(float timeToGetIn, float timeToGetBack) {
    Move(MusicLowPass, {{MuffledLowPass, timeToGetIn}, {AudioGroup::OpenLowPass, timeToGetBack}});
}

void Sounds::WrongAction(float timeToGetIn, float timeToGetBack) {
    // The pitch drops to 0.75 and then returns to 1. A second call during this drops the pending
    // return and brings its own.
    Move(MusicPitch, {{SaggingPitch, timeToGetIn}, {1, timeToGetBack}});
}

void Sounds::RollPhaseAudible(float timeToReach) {
    Move(RollVol, {{RollDecibels, timeToReach}});
}

void Sounds::RollPhaseInaudible(float timeToReach) {
    Move(RollVol, {{AudioGroup::SilentDecibels, timeToReach}});
}

void Sounds::Move(const std::string& parameter, std::initializer_list<Leg> legs) {
    if (!mixer) return;
    // Both lambdas hold copies of the mixer pointer and the name, so the tween does not depend on
    // the caller's string.
    const auto get = [mixer = mixer, parameter] { return mixer->GetFloat(parameter); };
    const auto set = [mixer = mixer, parameter](float value) { mixer->SetFloat(parameter, value); };

    // The music plays on during a pause, so it must not be left there half way through a move.
    Tween& move = moves[parameter];
    move.Kill();
    move = Tween::Sequence(Owner::None()).RealTime();
    for (const Leg& leg : legs) move.Append(Tween::To(Owner::None(), get, set, leg.value, leg.seconds));
}
