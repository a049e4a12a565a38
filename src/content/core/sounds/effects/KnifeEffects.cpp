#include "content/core/sounds/Foley.h"
#include "content/core/sounds/Instruments.h"
#include "content/core/sounds/SoundDesign.h"
#include "content/core/sounds/effects/EffectSections.h"
#include "game/core/audio/Sounds.h"

using namespace Foley;
using namespace Instruments;
using namespace Synth;

namespace {

/// The point of the knife going into a fish.
Wave CutInit(SoundTake& take) {
    return Slice(take, 0.16f, {3600, 1800})
        .Add(Squish(take, 0.14f, {900, 500}), 0.6f, 0.02f)
        .Add(Steel(take, 2900, 0.28f), 0.2f);
}

/// The blade meeting flesh.
Wave SliceHit(SoundTake& take) {
    return Squish(take, 0.18f, {1300, 500}).Add(Thud(take, 190, 0.1f), 0.6f).Add(Tick(take, 3200), 0.4f);
}

/// A short wet draw; asked for all along a cut, the takes overlap into one.
Wave CutBaseSfx(SoundTake& take) {
    return Slice(take, 0.2f, {2400, 1800}).Add(Squish(take, 0.2f, {900, 700}), 0.5f).Fade(0.05f, 0);
}

/// A blade gliding on and on.
Wave SliceLoop(SoundTake& take) {
    return Grains(take, 1.7f, 900, 2200)
        .Add(Noise(1.7f, take).BandPass(1400, 2).LowPass(3000), 0.5f)
        .CrossfadeLoop(1.5f);
}

/// Scales flicking off under the scraper.
Wave SquamaDismiss(SoundTake& take) {
    return Grains(take, 0.09f, 600, {3000, 4600}).Strike(0.006f).Normalize().Add(Tick(take, 1900), 0.6f);
}

/// The glint of a scale in the air.
Wave SquamaAddon(SoundTake& take) {
    return Kalimba(Note(8 + take.index), 0.22f).Add(Bubble(take, 900, 0.04f), 0.3f);
}

/// A clean stroke through crisp nori and soft rice.
Wave CutDefault(SoundTake& take) {
    return Slice(take, 0.13f, {4200, 1600})
        .Add(Squish(take, 0.13f, {1100, 600}), 0.55f, 0.02f)
        .Add(Steel(take, 3100, 0.18f), 0.08f);
}

/// The edge stopping on the board.
Wave KnockDefault(SoundTake& take) {
    return Wood(take, 340, 0.16f).Add(Thud(take, 150, 0.1f), 0.6f);
}

/// A heavy, toothed blade.
Wave HunterCut(SoundTake& take) {
    return Slice(take, 0.17f, {2600, 900})
        .Tremolo(75, 0.6f)
        .Add(Thud(take, 130), 0.7f, 0.06f)
        .Add(Steel(take, 1500, 0.22f), 0.2f, 0.06f);
}

/// A swish, and long steel singing after it.
Wave KatanaCut(SoundTake& take) {
    return Whoosh(take, 0.13f, {1400, 5200}, 0.6f).Add(Steel(take, Note(15), 0.55f).Fade(0.015f, 0), 0.55f, 0.05f);
}

/// A chop with the side of the hand: a sleeve, then a slap.
Wave HandCut(SoundTake& take) {
    return Whoosh(take, 0.09f, {500, 1500}, 0.7f)
        .Gain(0.5f)
        .Add(Tick(take, 1300), 0.9f, 0.06f)
        .Add(Thud(take, 170), 1, 0.06f);
}

/// A blade running down its rails onto the block.
Wave GuillotineCut(SoundTake& take) {
    return Slice(take, 0.13f, {1600, 4200})
        .Gain(0.5f)
        .Add(Wood(take, 220, 0.22f), 1, 0.09f)
        .Add(Thud(take, 110), 0.7f, 0.09f)
        .Add(Steel(take, 1200, 0.35f), 0.3f, 0.09f);
}

/// A toy engine revving through the roll.
Wave ChainsawCut(SoundTake& take) {
    return Tone(0.38f, {take.Near(105), take.Near(190)}, {1, 0.9f, 0.8f, 0.6f, 0.6f, 0.4f, 0.4f, 0.3f, 0.2f})
        .Normalize()
        .Add(Grains(take, 0.38f, 1400, {1500, 2800}), 0.9f)
        .Tremolo({32, 58}, 0.7f)
        .Swell(0.35f);
}

}  // namespace

void EffectSections::AddKnives(Sounds& sounds) {
    using enum SoundDesign::Kind;
    sounds.cutInit = DesignSound("cutInit", {.seconds = 0.3f, .volume = 0.4f, .minDelay = 0.15f}, CutInit);
    sounds.sliceHit = DesignSound("sliceHit", {.seconds = 0.22f, .volume = 0.45f, .minDelay = 0.08f}, SliceHit);
    sounds.cutBaseSfx =
        DesignSound("cutBaseSfx", {.seconds = 0.2f, .volume = 0.26f, .takes = 4, .minDelay = 0.09f}, CutBaseSfx);
    sounds.sliceLoop = DesignSound("sliceLoop", {.seconds = 1.5f, .volume = 0.22f, .kind = Loop}, SliceLoop);
    sounds.SquamaDismiss =
        DesignSound("SquamaDismiss", {.seconds = 0.1f, .volume = 0.34f, .takes = 5, .minDelay = 0.055f}, SquamaDismiss);
    sounds.SquamaAddon = DesignSound(
        "SquamaAddon", {.seconds = 0.22f, .volume = 0.13f, .kind = Tuned, .takes = 5, .minDelay = 0.12f}, SquamaAddon);
    sounds.cutDefault =
        DesignSound("cutDefault", {.seconds = 0.2f, .volume = 0.5f, .takes = 4, .minDelay = 0.05f}, CutDefault);
    sounds.knockDefault =
        DesignSound("knockDefault", {.seconds = 0.18f, .volume = 0.5f, .takes = 4, .minDelay = 0.05f}, KnockDefault);
    sounds.hunterCut = DesignSound("hunterCut", {.seconds = 0.3f, .volume = 0.55f}, HunterCut);
    sounds.katanaCut = DesignSound("katanaCut", {.seconds = 0.6f, .volume = 0.45f}, KatanaCut);
    sounds.handCut = DesignSound("handCut", {.seconds = 0.25f, .volume = 0.55f}, HandCut);
    sounds.guillotineCut = DesignSound("guillotineCut", {.seconds = 0.45f, .volume = 0.55f}, GuillotineCut);
    sounds.chainsawCut =
        DesignSound("chainsawCut", {.seconds = 0.4f, .volume = 0.4f, .minDelay = 0.1f, .voices = 2}, ChainsawCut);
}
