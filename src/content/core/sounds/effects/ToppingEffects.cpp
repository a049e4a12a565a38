#include "content/core/sounds/Foley.h"
#include "content/core/sounds/SoundDesign.h"
#include "content/core/sounds/effects/EffectSections.h"
#include "game/core/audio/Sounds.h"

using namespace Foley;
using namespace Synth;

namespace {

/// Seeds thrown against the lid of a shaker.
Wave SpawnSprinkle(SoundTake& take) {
    return Grains(take, 0.13f, 700, {4200, 5200}).Swell(0.25f).Add(Wood(take, 900, 0.05f), 0.12f);
}

/// One seed bouncing on the plate.
Wave CollideSprinkle(SoundTake& take) {
    return China(take, take.Range(2400, 3600), 0.05f).Add(Tick(take, 3000), 0.4f, 0.03f);
}

/// An empty shaker: a hollow tap and a puff of air.
Wave NoSprinkles(SoundTake& take) {
    return Wood(take, 480).Add(Whoosh(take, 0.18f, {1500, 700}, 0.2f), 0.5f);
}

/// A jar lifted, its contents shifting.
Wave StartDecorate(SoundTake& take) {
    return China(take, 1250, 0.15f)
        .Add(Whoosh(take, 0.24f, {600, 1900}), 0.6f, 0.02f)
        .Add(Grains(take, 0.16f, 300, 4000).Swell(0.4f), 0.4f, 0.08f);
}

/// The jar put back on the counter.
Wave StopDecorate(SoundTake& take) {
    return Whoosh(take, 0.16f, {1600, 600})
        .Gain(0.4f)
        .Add(Wood(take, 330), 1, 0.12f)
        .Add(China(take, 1100, 0.18f), 0.35f, 0.12f);
}

/// One stroke over the teeth of the grater.
Wave GrateFood(SoundTake& take) {
    return Grains(take, 0.19f, 1500, {2200, take.Near(3300, 0.2f)})
        .Tremolo({70, 110}, 0.8f)
        .Swell(0.35f)
        .Add(Steel(take, 1150, 0.18f), 0.07f);
}

}  // namespace

void EffectSections::AddToppings(Sounds& sounds) {
    sounds.spawnSprinkle =
        DesignSound("spawnSprinkle", {.seconds = 0.14f, .volume = 0.4f, .takes = 4, .minDelay = 0.09f}, SpawnSprinkle);
    sounds.collideSprinkle = DesignSound(
        "collideSprinkle", {.seconds = 0.06f, .volume = 0.14f, .takes = 5, .minDelay = 0.06f}, CollideSprinkle);
    sounds.noSprinkles = DesignSound("noSprinkles", {.seconds = 0.2f, .volume = 0.35f, .minDelay = 0.16f}, NoSprinkles);
    sounds.startDecorate = DesignSound("startDecorate", {.seconds = 0.3f, .volume = 0.4f}, StartDecorate);
    sounds.stopDecorate = DesignSound("stopDecorate", {.seconds = 0.34f, .volume = 0.4f}, StopDecorate);
    sounds.grateFood =
        DesignSound("grateFood", {.seconds = 0.2f, .volume = 0.45f, .takes = 4, .minDelay = 0.11f}, GrateFood);
}
