/*
 * Supplies the sounds of rolling: one endless rumble, and short sheet sounds chosen by ingredient.
 * Of sorts ingredients into five families and passes each family's recipe to DesignSound under one
 * name, so its members share one effect. Rumble builds its clip without DesignSound, so it sets
 * its own seed and level, and each call makes a new clip.
 */
#include "content/core/sounds/RollingSounds.h"

#include "content/core/sounds/Foley.h"
#include "content/core/sounds/SoundDesign.h"

using namespace Foley;
using namespace Synth;

namespace {

constexpr float RumbleSeconds = 4;
constexpr SoundDesign SheetDesign{.seconds = 0.24f, .volume = 0.22f, .takes = 4, .minDelay = 0.09f};

/// A low murmur that swells with each turn, and the slats of the mat ticking by.
Wave ComposeRumble() {
    // CrossfadeLoop needs the spare 0.3 seconds to blend the end into the start. The tremolo comes
    // after it: 2.5 swells a second make ten whole swells in 4 seconds, so the loop joins up.
    constexpr float withOverlap = RumbleSeconds + 0.3f;
    Dice dice(7);
    return Noise(withOverlap, dice)
        .BandPass(210, 1.2f)
        .LowPass(600)
        .Normalize()
        .Add(Grains(dice, withOverlap, 26, 900), 0.3f)
        .CrossfadeLoop(RumbleSeconds)
        .Tremolo(2.5f, 0.35f)
        .Level(0.09f);
}

Wave Crinkle(SoundTake& take) {
    return Grains(take, 0.17f, 550, {3200, 4400}).Swell(0.3f).Add(Tick(take, 2200), 0.3f, 0.03f);
}

Wave Juicy(SoundTake& take) {
    return Squish(take, 0.18f, {700, 1200}).Add(Bubble(take, take.Range(300, 460)), 0.4f, 0.02f);
}

Wave Popping(SoundTake& take) {
    return Bubbling(take, 0.12f, 45, 1100).Add(Grains(take, 0.14f, 200, 3000).Swell(0.3f), 0.4f);
}

Wave Jingling(SoundTake& take) {
    return Coins(take, 3, 0.1f);
}

Wave Glittering(SoundTake& take) {
    return Sparkle(take, 2, 0.08f).Add(China(take, 2600, 0.08f), 0.6f);
}

}  // namespace

AudioClipPtr RollingSounds::Rumble() {
    return std::make_shared<AudioClip>("rollLoop", RumbleSeconds, ComposeRumble);
}

SoundEffectPtr RollingSounds::Of(IngredientTypes ingredient) {
    using enum IngredientTypes;
    switch (ingredient) {
        case Nori:
        case Foil:
        case Cash: return DesignSound("rollCrinkle", SheetDesign, Crinkle);
        case Avocado:
        case Salmon:
        case Shrimp:
        case Octopus: return DesignSound("rollJuicy", SheetDesign, Juicy);
        case Tobico:
        case Sesame: return DesignSound("rollPopping", SheetDesign, Popping);
        case Gold:
        case Coins:
        case Necklace: return DesignSound("rollJingling", SheetDesign, Jingling);
        case Diamonds:
        case Ruby: return DesignSound("rollGlittering", SheetDesign, Glittering);
        // Rice, Cheese and Cucumber, for example, end here, so a caller must be ready for null.
        default: return nullptr;
    }
}
