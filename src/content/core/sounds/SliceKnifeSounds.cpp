/*
 * Builds the three phases of a knife stroke from layered noises and hands each recipe to
 * DesignSound, which keeps one effect per name, so asking for Cut in every step costs little more
 * than a lookup after the first time.
 */
#include "content/core/sounds/SliceKnifeSounds.h"

#include "content/core/sounds/Foley.h"
#include "content/core/sounds/Instruments.h"
#include "content/core/sounds/SoundDesign.h"

using namespace Foley;
using namespace Synth;

namespace {

Wave Enter(SoundTake& take) {
    return Slice(take, 0.2f, {3800, 1700})
        .Add(Squish(take, 0.16f, {1100, 550}), 0.7f)
        .Add(Thud(take, 210, 0.08f), 0.4f);
}

/// Swells and fades evenly, so that the takes overlap into one long stroke.
Wave Stroke(SoundTake& take) {
    return Grains(take, 0.3f, 800, 2300).Add(Noise(0.3f, take).BandPass(1300, 2).LowPass(2800), 0.8f).Swell(0.5f);
}

Wave Leave(SoundTake& take) {
    return Slice(take, 0.14f, {2000, 4600}).Add(Steel(take, Instruments::Note(15), 0.45f).Fade(0.01f, 0), 0.45f, 0.05f);
}

}  // namespace

SoundEffectPtr SliceKnifeSounds::CutInit() {
    return DesignSound("sliceKnifeCutInit", {.seconds = 0.24f, .volume = 0.42f, .minDelay = 0.1f}, Enter);
}

SoundEffectPtr SliceKnifeSounds::Cut() {
    // Asked for without pause, a take of 0.3 seconds can start about every 0.11, so up to three
    // overlap, within the default four voices.
    return DesignSound("sliceKnifeCut", {.seconds = 0.3f, .volume = 0.18f, .takes = 4, .minDelay = 0.11f}, Stroke);
}

SoundEffectPtr SliceKnifeSounds::EndCut() {
    return DesignSound("sliceKnifeEndCut", {.seconds = 0.5f, .volume = 0.36f, .minDelay = 0.1f}, Leave);
}
