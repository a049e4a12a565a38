#include "content/core/sounds/Foley.h"
#include "content/core/sounds/SoundDesign.h"
#include "content/core/sounds/effects/EffectSections.h"
#include "game/core/audio/Sounds.h"

using namespace Foley;
using namespace Synth;

namespace {

/// Sticky rice pushed through the nozzle by a purring motor.
Wave ExtrudeLoop(SoundTake& take) {
    return Grains(take, 2.2f, 260, 1500)
        .Add(Bubbling(take, 2.2f, 14, 300), 0.35f)
        .CrossfadeLoop(2)
        .Add(Tone(2, 110, {1, 0.7f, 0.4f, 0.2f}).Tremolo(11, 0.5f), 0.09f);
}

/// The first rice squeezing out.
Wave ExtrudeInit(SoundTake& take) {
    return Squish(take, 0.26f, {450, 1200}).Add(Bubble(take, 240, 0.12f), 0.7f);
}

/// The machine's valve.
Wave ExtrudeTubeInit(SoundTake& take) {
    return Wood(take, 620, 0.06f)
        .Add(Steel(take, 1700, 0.07f), 0.35f, 0.025f)
        .Add(Whoosh(take, 0.13f, {3200, 2200}, 0.15f), 0.25f, 0.02f);
}

/// The rice pinched off, with a plop.
Wave ExtrudeStop(SoundTake& take) {
    return Squish(take, 0.14f, {1100, 450})
        .Add(Bubble(take, 330, 0.1f), 0.9f, 0.08f)
        .Add(Thud(take, 150, 0.12f), 0.4f, 0.1f);
}

/// Wet dough slithering out of a turning press.
Wave NoodleExtrudeLoop(SoundTake& take) {
    return Bubbling(take, 2.2f, 45, 520)
        .Add(Noise(2.2f, take).BandPass(1100, 2.5f).LowPass(2500), 0.7f)
        .CrossfadeLoop(2)
        .Add(Tone(2, 147, {1, 0.5f, 0.4f}), 0.08f)
        .Tremolo(4, 0.35f);
}

/// The lever pressed, and the dough giving way.
Wave NoodleextrudeInit(SoundTake& take) {
    return Wood(take, 420, 0.08f)
        .Add(Creak(take, 0.18f, {500, 800}), 0.35f)
        .Add(Squish(take, 0.22f, {500, 1400}), 0.8f, 0.06f);
}

/// The noodles snipped and the lever springing back.
Wave NoodleextrudeStop(SoundTake& take) {
    return Slice(take, 0.08f, {3500, 2000}).Add(Bubble(take, 420), 0.6f, 0.04f).Add(Wood(take, 520, 0.1f), 0.7f, 0.11f);
}

/// An empty paper box, with its flaps rustling.
Wave NoodleBoxLand(SoundTake& take) {
    return Thud(take, 210, 0.12f)
        .Add(Tick(take, 850), 0.8f)
        .Add(Grains(take, 0.18f, 400, 2300).Strike(0.01f), 0.6f, 0.03f);
}

/// A deep bowl that rocks once.
Wave NoodleDishLand(SoundTake& take) {
    return Thud(take, 150).Add(China(take, 740, 0.5f), 0.8f).Add(China(take, 745, 0.3f), 0.3f, 0.11f);
}

/// A lacquered tray: one edge, then the other.
Wave TrayLand(SoundTake& take) {
    return Wood(take, 260, 0.2f)
        .Add(Thud(take, 125), 0.6f)
        .Add(Wood(take, 310), 0.55f, 0.06f)
        .Add(Wood(take, 360), 0.2f, 0.13f);
}

/// A splash of broth; asked for all through a pour, the takes overlap into a stream.
Wave FillSoupBowl(SoundTake& take) {
    return Bubbling(take, 0.4f, 70, 620).Add(Noise(0.45f, take).BandPass(1700, 1.2f).LowPass(3500), 0.3f).Swell(0.4f);
}

}  // namespace

void EffectSections::AddKitchen(Sounds& sounds) {
    using enum SoundDesign::Kind;
    sounds.extrudeLoop = DesignSound("extrudeLoop", {.seconds = 2, .volume = 0.3f, .kind = Loop}, ExtrudeLoop);
    sounds.extrudeInit = DesignSound("extrudeInit", {.seconds = 0.28f, .volume = 0.45f, .minDelay = 0.1f}, ExtrudeInit);
    sounds.extrudeTubeInit =
        DesignSound("extrudeTubeInit", {.seconds = 0.16f, .volume = 0.32f, .minDelay = 0.06f}, ExtrudeTubeInit);
    sounds.extrudeStop = DesignSound("extrudeStop", {.seconds = 0.26f, .volume = 0.45f, .minDelay = 0.1f}, ExtrudeStop);
    sounds.noodleExtrudeLoop =
        DesignSound("noodleExtrudeLoop", {.seconds = 2, .volume = 0.3f, .kind = Loop}, NoodleExtrudeLoop);
    sounds.noodleextrudeInit =
        DesignSound("noodleextrudeInit", {.seconds = 0.3f, .volume = 0.42f, .minDelay = 0.1f}, NoodleextrudeInit);
    sounds.noodleextrudeStop =
        DesignSound("noodleextrudeStop", {.seconds = 0.26f, .volume = 0.42f, .minDelay = 0.1f}, NoodleextrudeStop);
    sounds.noodleBoxLand = DesignSound("noodleBoxLand", {.seconds = 0.26f, .volume = 0.55f}, NoodleBoxLand);
    sounds.noodleDishLand = DesignSound("noodleDishLand", {.seconds = 0.55f, .volume = 0.5f}, NoodleDishLand);
    sounds.trayLand = DesignSound("trayLand", {.seconds = 0.34f, .volume = 0.55f}, TrayLand);
    sounds.fillSoupBowl =
        DesignSound("fillSoupBowl", {.seconds = 0.45f, .volume = 0.32f, .takes = 4, .minDelay = 0.16f}, FillSoupBowl);
}
