/*
 * Plays a SoundEffect with three short clips on a bare engine, and checks which clip it chooses,
 * when it refuses to play and which source it takes. Time passes only through engine.Step, so
 * plays with no Run between them fall at the same moment.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"

namespace {

class SoundEffectTest : public testing::Test {
protected:
    SoundEffectTest() {
        // One character per name lets Choices show a run of plays as one digit each, such as
        // "01222".
        for (const char* name : {"0", "1", "2"}) {
            effect.clips.push_back(std::make_shared<AudioClip>(name, 1, [] { return Synth::Wave(); }));
        }
    }

    void Run(float seconds) {
        for (int step = 0; step < Math::RoundToInt(seconds * Time::StepsPerSecond); ++step) engine.Step();
    }

    /// The names of the clips that `count` plays choose.
    std::string Choices(int count) {
        std::string names;
        for (int i = 0; i < count; ++i) names += effect.Play()->clip->Name();
        return names;
    }

    // Declared before the effect, so that it is built first and destroyed last.
    Engine engine;
    SoundEffect effect;
};

TEST_F(SoundEffectTest, TheSequenceStaysOnItsLastClipAndStartsOverAfterAPause) {
    effect.mode = SoundEffect::Mode::SequentialAutoReset;
    EXPECT_EQ(Choices(5), "01222");
    Run(1.1f);
    EXPECT_EQ(Choices(2), "01");
}

TEST_F(SoundEffectTest, RandomNonLastNeverRepeatsAndLeavesTheGamesChanceAlone) {
    effect.mode = SoundEffect::Mode::RandomNonLast;
    effect.clips.pop_back();
    // This is a copy of the game's generator. Its next number matches the original's only if the
    // six choices drew nothing from the original.
    Rng untouched = Random();
    EXPECT_THAT(Choices(6), testing::AnyOf("010101", "101010"));
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(SoundEffectTest, TheMinimumDelayRunsOnRealTime) {
    effect.minDelay = 0.1f;
    Time::SetScale(0);
    int plays = 0;
    // Ten plays in 60 steps make one play in six steps, or 0.1 s at 60 steps a second. With the
    // scale at 0, a delay in game time would never run out.
    for (int step = 0; step < 60; ++step) {
        engine.Step();
        if (effect.Play()) ++plays;
    }
    EXPECT_EQ(plays, 10);
}

TEST_F(SoundEffectTest, LimitsRefuseOrRestartTheOldest) {
    effect.maxConcurrentSounds = 2;
    effect.concurrentLimit = SoundEffect::ConcurrentLimit::DontPlay;
    AudioSource* first = effect.Play();
    // The pause makes the first source clearly the older one, which the restart below must pick.
    Run(0.2f);
    EXPECT_NE(effect.Play3D({1, 2, 3}), nullptr);
    EXPECT_EQ(effect.Play(), nullptr);

    effect.concurrentLimit = SoundEffect::ConcurrentLimit::RestartOldest;
    EXPECT_EQ(effect.Play(), first);
    EXPECT_EQ(first->Position(), 0);
}

TEST_F(SoundEffectTest, ASourceIsReusedOnlyWhenItHasFinished) {
    effect.playDelayed = true;
    AudioSource* first = effect.Play();
    EXPECT_NE(effect.Play(), first) << "a source that waits out its delay is busy";
    Run(2.1f);
    EXPECT_EQ(effect.Play(), first);
    effect.StopAll();
    EXPECT_FALSE(first->IsPlaying());

    effect.clips.clear();
    EXPECT_EQ(effect.Play(), nullptr);
}

TEST_F(SoundEffectTest, TheSoundSwitchSilencesWhatPlaysAndWhatFollows) {
    const AudioSource* before = effect.Play();
    AudioManager::Instance().OnSoundStateChanged(false);
    EXPECT_EQ(before->volume, 0);
    EXPECT_EQ(effect.Play()->volume, 0);
}

}  // namespace
