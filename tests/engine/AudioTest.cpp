/*
 * Plays sine tones through the engine and checks either the recorded signal or the number of steps
 * until a source stops. A test that listens opens the loopback device first; Recording::Of then
 * captures what is heard while the engine runs. The expected levels start from the amplitude of
 * 0.5 that ToneSource gives its clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Generators.h"
#include "support/Recording.h"

namespace {

constexpr float Silence = 0.002f;

class AudioTest : public testing::Test {
protected:
    static AudioSource& ToneSource(float seconds, float hertz = 400) {
        AudioSource& source = Node::Create("Source").Add<AudioSource>();
        // The lambda copies its arguments, because the clip may call it after this function has
        // returned.
        source.clip =
            std::make_shared<AudioClip>("tone", seconds, [=] { return Synth::Tone(seconds, hertz).Gain(0.5f); });
        return source;
    }

    /// The peak that is heard once a change has had time to settle.
    float SettledPeak() {
        // The first recording is dropped, so that the glide from the old level is not measured.
        Recording::Of(engine, 0.1f);
        return Recording::Of(engine, 0.1f).Peak();
    }

    int StepsUntilStopped(const AudioSource& source) {
        int steps = 0;
        // The limit ends the wait for a source that does not stop; the result is then 1000.
        for (; source.IsPlaying() && steps < 1000; ++steps) engine.Step();
        return steps;
    }

    Engine engine;
};

TEST_F(AudioTest, SourcesKeepRealTimeByTheStepsWithOrWithoutADevice) {
    Time::SetScale(0);
    for (const bool withDevice : {false, true}) {
        if (withDevice) ASSERT_TRUE(Audio::OpenLoopback());
        AudioSource& source = ToneSource(1);
        source.pitch = 2;
        source.Play(0.25f);
        // At 60 steps a second the delay of 0.25 s takes 15 steps and one second of tone at double
        // pitch takes 30. The time scale of 0 changes neither.
        EXPECT_EQ(StepsUntilStopped(source), 15 + 30);
        EXPECT_EQ(source.clip->IsReady(), withDevice) << "a clip that nobody hears is never synthesised";
    }
}

TEST_F(AudioTest, ALoopIsHeardWithoutABreakUntilItsSourceIsDestroyed) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // 0.1 s holds exactly 40 periods of 400 Hz, so the clip's end meets its start without a jump.
    AudioSource& source = ToneSource(0.1f);
    source.loop = true;
    source.Play();
    Recording::Of(engine, 0.1f);

    const Recording heard = Recording::Of(engine, 1);
    // The largest change between two frames of an unbroken sine: amplitude times angular
    // frequency, divided by the frames per second.
    const float steepestSlope = 0.5f * Math::Tau * 400 / MixRate;
    EXPECT_NEAR(heard.Peak(), 0.5f, 0.02f);
    for (size_t i = 1; i < heard.left.size(); ++i) {
        ASSERT_LT(std::abs(heard.left[i] - heard.left[i - 1]), steepestSlope * 1.1f) << "a click at frame " << i;
    }

    Destroy(source);
    EXPECT_LT(SettledPeak(), Silence);
}

TEST_F(AudioTest, ExposedParametersReachTheSourcesOfGroupsBelow) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto parent = std::make_shared<AudioGroup>();
    AudioMixer mixer;
    mixer.Expose("volume", parent, &AudioGroup::decibels);
    mixer.Expose("low", parent, &AudioGroup::lowPass);
    mixer.Expose("high", parent, &AudioGroup::highPass);
    EXPECT_FALSE(mixer.SetFloat("unknown", 1));

    AudioSource& source = ToneSource(10);
    source.group = std::make_shared<AudioGroup>(AudioGroup{.parent = parent});
    source.Play();

    // -6 dB halves the tone to 0.25. Each filter sits two octaves from the 400 Hz tone and leaves
    // about a sixteenth of it, 0.03.
    const std::tuple<const char*, float, float> cases[] = {
        {"volume", -6, 0.25f}, {"volume", -80, 0}, {"low", 100, 0.03f}, {"high", 1600, 0.03f}};
    // The parent is reset in place before each case, so one parameter acts at a time and the mixer
    // still points at the same group.
    for (const auto& [name, value, peak] : cases) {
        *parent = {};
        mixer.SetFloat(name, value);
        EXPECT_NEAR(SettledPeak(), peak, 0.01f) << name << " at " << value;
    }
}

TEST_F(AudioTest, NoNumberOfSoundsClips) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Sixty tones of 0.5 started together would add up to 30 if nothing held them back.
    for (int i = 0; i < 60; ++i) ToneSource(0.2f).Play();
    const float peak = Recording::Of(engine, 0.3f).Peak();
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 0.95f);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Node::Create("Ears").Add<AudioListener>();
    AudioSource& source = ToneSource(10);
    // At 60 the source is halfway between 10 and 110, so half of its 0.5 remains, all of it on the
    // right.
    source.space = AudioSpace{.minDistance = 10, .maxDistance = 110};
    source.Self().SetPosition({60, 0, 0});
    source.Play();

    const Recording heard = Recording::Of(engine, 0.2f);
    EXPECT_LT(Recording::Peak(heard.left), Silence);
    EXPECT_NEAR(Recording::Peak(heard.right), 0.25f, 0.02f);

    source.Self().SetPosition({0, 0, 200});
    EXPECT_LT(SettledPeak(), Silence);
}

}  // namespace
