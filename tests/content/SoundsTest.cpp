/*
 * Loads a scene with the game's audio, steps the engine and measures what is played, to hold
 * effects and music to limits on loudness, clean ends and seamless loops. The order of calls
 * decides what is heard: an output opened before Load catches the music, one opened after it
 * leaves the music out. Recording::Of both moves the engine on and returns the sound, so a
 * recording whose result is dropped is there to let time pass.
 */
#include <gtest/gtest.h>

#include "content/core/sounds/AudioRig.h"
#include "content/core/sounds/RollingSounds.h"
#include "content/core/sounds/SliceKnifeSounds.h"
#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"
#include "support/Recording.h"

namespace {

// Peaks are held against this instead of 0, so that a tiny remainder still counts as silent.
constexpr float Silence = 0.002f;

/// How sharply the wave bends at a sample: a click stands out far more in this than in the wave itself.
int Bend(std::span<const int16_t> loop, size_t at) {
    // This is the second difference, with the indices wrapped round so that the last sample and
    // the first are neighbours. An even slope such as 10, 20, 30 gives 10 - 40 + 30 = 0, while a
    // jump such as 0, 0, 100 gives 100. Adding the size before taking 1 off keeps the unsigned
    // index from going below 0 at sample 0.
    return std::abs(loop[(at + loop.size() - 1) % loop.size()] - 2 * loop[at] + loop[(at + 1) % loop.size()]);
}

// Holds the bends at the seam against the sharpest one in the 20 ms on either side, so the limit
// follows each clip's own sound. The clip must be longer than those 20 ms for `samples.size() - i`
// to stay in range.
void ExpectSeamless(const AudioClip& clip) {
    const std::span<const int16_t> samples = clip.Samples();
    constexpr size_t neighbourhood = Synth::SampleRate / 50;
    int sharpestNearby = 0;
    // Starts at 2 to keep the seam out of its own yardstick: with 1, the last sample would be
    // among the neighbours, and it is one of the two samples tested below.
    for (size_t i = 2; i < neighbourhood; ++i) {
        sharpestNearby = std::max({sharpestNearby, Bend(samples, i), Bend(samples, samples.size() - i)});
    }
    // Without any bend nearby, both sides are flat. A flat seam would then pass the next check,
    // although the loop has a hole there.
    EXPECT_GT(sharpestNearby, 0) << clip.Name() << " has a gap at its seam";
    EXPECT_LE(std::max(Bend(samples, 0), Bend(samples, samples.size() - 1)), sharpestNearby) << clip.Name();
}

class SoundsTest : public testing::Test {
protected:
    void Load() {
        Scenes::Register("Bar", AddAudioAndHaptics);
        Scenes::Load("Bar");
        // Gives the scene a tenth of a second to start before a test uses it.
        Recording::Of(engine, 0.1f);
    }

    /// The output is opened after the loops have started, so they are not heard.
    void LoadWithoutMusic() {
        Load();
        ASSERT_TRUE(Audio::OpenLoopback());
    }

    static std::vector<SoundEffectPtr> AllEffects() {
        const Sounds& sfx = AudioManager::Instance().sfx;
        // The knife and rolling sounds come from classes of their own, so they are added beside
        // the members of Sounds.
        std::vector<SoundEffectPtr> effects = {SliceKnifeSounds::CutInit(), SliceKnifeSounds::Cut(),
                                               SliceKnifeSounds::EndCut()};
        for (const Sounds::Effect effect : NamedEffects) effects.push_back(sfx.*effect);
        using enum IngredientTypes;
        for (const IngredientTypes kind : {Nori, Salmon, Tobico, Gold, Ruby})
            effects.push_back(RollingSounds::Of(kind));
        return effects;
    }

    // Pointers to members allow a constant list that is applied to the `sfx` of whichever
    // AudioManager is loaded. A new member of Sounds is covered by these tests only once it is
    // listed here.
    static constexpr Sounds::Effect NamedEffects[] = {&Sounds::TestSound,         &Sounds::spawnSprinkle,
                                                      &Sounds::collideSprinkle,   &Sounds::noSprinkles,
                                                      &Sounds::startDecorate,     &Sounds::stopDecorate,
                                                      &Sounds::grateFood,         &Sounds::cutInit,
                                                      &Sounds::sliceHit,          &Sounds::cutBaseSfx,
                                                      &Sounds::sliceLoop,         &Sounds::SquamaDismiss,
                                                      &Sounds::SquamaAddon,       &Sounds::extrudeLoop,
                                                      &Sounds::extrudeInit,       &Sounds::extrudeTubeInit,
                                                      &Sounds::extrudeStop,       &Sounds::noodleExtrudeLoop,
                                                      &Sounds::noodleextrudeInit, &Sounds::noodleextrudeStop,
                                                      &Sounds::noodleBoxLand,     &Sounds::noodleDishLand,
                                                      &Sounds::trayLand,          &Sounds::fillSoupBowl,
                                                      &Sounds::rollDown,          &Sounds::rollUp,
                                                      &Sounds::rollFeedback,      &Sounds::rollBad,
                                                      &Sounds::rollPin,           &Sounds::rollCockroach,
                                                      &Sounds::rollDefaultAddon,  &Sounds::chopsticksPickup,
                                                      &Sounds::chopsticksPlace,   &Sounds::updateCash,
                                                      &Sounds::updateMech,        &Sounds::pressStart,
                                                      &Sounds::emojiSpawn,        &Sounds::moneySpawn,
                                                      &Sounds::positiveEmoji,     &Sounds::negativeEmoji,
                                                      &Sounds::emojiBurst,        &Sounds::clickUp,
                                                      &Sounds::clickDown,         &Sounds::surpriseAppear,
                                                      &Sounds::surpriseOpen,      &Sounds::unlockDefault,
                                                      &Sounds::unlockBlob,        &Sounds::teabankShow,
                                                      &Sounds::completeJingle,    &Sounds::showWidgetCustomerRating,
                                                      &Sounds::showOfflineIncome, &Sounds::showOrderWidget,
                                                      &Sounds::microWhoosh,       &Sounds::transitionToRoom,
                                                      &Sounds::switchPlate,       &Sounds::whooshSlow,
                                                      &Sounds::whooshFast,        &Sounds::whooshMedium,
                                                      &Sounds::sauceLand,         &Sounds::tipJarLand,
                                                      &Sounds::landRoll,          &Sounds::landSlice,
                                                      &Sounds::curtainOpen,       &Sounds::startRoll,
                                                      &Sounds::startNoodles,      &Sounds::startSlice,
                                                      &Sounds::startNigiri,       &Sounds::cutDefault,
                                                      &Sounds::knockDefault,      &Sounds::hunterCut,
                                                      &Sounds::katanaCut,         &Sounds::handCut,
                                                      &Sounds::guillotineCut,     &Sounds::chainsawCut,
                                                      &Sounds::keyCollect,        &Sounds::chestOpen,
                                                      &Sounds::chestroomOpen};

    // The test framework builds a new fixture for every test, so each one has an engine of its
    // own.
    Engine engine;
};

TEST_F(SoundsTest, EveryTakeOfEveryEffectIsHeardUnclippedAndEndsCleanly) {
    LoadWithoutMusic();
    for (const SoundEffectPtr& effect : AllEffects()) {
        ASSERT_TRUE(effect && !effect->clips.empty());
        for (int index = 0; index < std::ssize(effect->clips); ++index) {
            const AudioClip& clip = *effect->clips[index];
            ASSERT_TRUE(effect->Play(index, 1, nullptr)) << clip.Name();
            // Covers the whole clip, the effect's minimum delay and a little more, so that a
            // delayed start does not cut off the end.
            const float peak = Recording::Of(engine, clip.Length() + effect->minDelay + 0.05f).Peak();
            EXPECT_GT(peak, 0.04f) << clip.Name();
            // A single take has to stay well below the 0.95 that all effects together may reach in
            // the next test.
            EXPECT_LT(peak, 0.7f) << clip.Name();
            // A loop runs from its end straight into its start, so its seam is tested. A take that
            // plays once must begin and end at 0, since any other value meets the silence with a
            // jump that can be heard as a click.
            if (effect->looping) {
                ExpectSeamless(clip);
            } else {
                EXPECT_EQ(clip.Samples().front(), 0) << clip.Name();
                EXPECT_EQ(clip.Samples().back(), 0) << clip.Name();
            }
            effect->StopAll();
            // Lets the stopped effect die away, so that it does not count in the peak of the next
            // take.
            Recording::Of(engine, 0.05f);
        }
    }
}

TEST_F(SoundsTest, AllEffectsInEveryStepNeitherClipNorPileUp) {
    LoadWithoutMusic();
    const std::vector<SoundEffectPtr> effects = AllEffects();
    const Recording din = Recording::Of(engine, 2, [&] {
        for (const SoundEffectPtr& effect : effects) effect->Play();
    });
    EXPECT_LT(din.Peak(), 0.95f);
    // This allows four sources for each effect on average. Plays that each left a new source
    // behind would soon exceed it.
    EXPECT_LE(Scenes::FindAll<AudioSource>().size(), effects.size() * 4);
}

TEST_F(SoundsTest, TheMusicPlaysRoundWithoutAGapOrASeam) {
    // Opened before the scene loads, so the music is heard.
    ASSERT_TRUE(Audio::OpenLoopback());
    Load();
    const AudioManager& audio = AudioManager::Instance();
    const float length = audio.music->clip->Length();
    EXPECT_GE(length, 45);
    // The two tracks run side by side. With different lengths they would drift apart at the first
    // repeat, and the positions compared at the end would differ.
    EXPECT_EQ(audio.music2->clip->Length(), length);
    for (const Ref<AudioSource>& source : {audio.music, audio.music2, audio.rollLoop}) ExpectSeamless(*source->clip);

    // Goes two seconds past the end to hear the music start over: a track of 45 s takes 47 rounds.
    // Each second has its own peak, because one peak for the whole track would hide a silent
    // second.
    for (int second = 0; second < length + 2; ++second) {
        const float peak = Recording::Of(engine, 1).Peak();
        ASSERT_GT(peak, 0.02f) << "second " << second;
        ASSERT_LT(peak, 0.6f) << "second " << second;
    }
    EXPECT_EQ(audio.music->Position(), audio.music2->Position());
}

TEST_F(SoundsTest, TheRollLoopFallsSilentInAPauseAndAfterAReload) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Load();
    AudioManager& audio = AudioManager::Instance();
    // The first half second is dropped so that fades can finish, and only the 0.3 s after it are
    // measured.
    const auto settledPeak = [this] {
        Recording::Of(engine, 0.5f);
        return Recording::Of(engine, 0.3f).Peak();
    };
    // With the music off, what is heard from here on is the roll loop.
    audio.OnMusicStateChanged(false);
    EXPECT_LT(settledPeak(), Silence);
    audio.sfx.RollPhaseAudible(0.2f);
    EXPECT_GT(settledPeak(), 0.02f);
    // The loop was audible just before, so the silence that follows comes from the time scale
    // alone.
    Time::SetScale(0);
    EXPECT_LT(settledPeak(), Silence);

    Time::SetScale(1);
    // Started right before the reload, to show that an effect in play does not sound on after it.
    Sounds::Play(&Sounds::extrudeLoop);
    Scenes::Reload();
    EXPECT_LT(settledPeak(), Silence);
    // The reload must leave this very AudioManager and no second one, not even an inactive one.
    EXPECT_EQ(Scenes::FindAll<AudioManager>(Inactive::Include), std::vector{&audio});
}

TEST_F(SoundsTest, AWrongActionBendsTheMusicAndLetsItGoEvenInAPause) {
    Load();
    Sounds& sfx = AudioManager::Instance().sfx;
    // With game time standing still, the pitch can only move and return if it runs on real time.
    Time::SetScale(0);
    sfx.WrongAction(0.05f, 0.15f);
    Recording::Of(engine, 0.05f);
    EXPECT_NEAR(sfx.mixer->GetFloat("musicPitch"), 0.75f, 0.03f);
    // By now 0.25 s have passed since the wrong action, and the pitch must be back at exactly 1.
    Recording::Of(engine, 0.2f);
    EXPECT_EQ(sfx.mixer->GetFloat("musicPitch"), 1);
}

}  // namespace
