/*
 * Builds the sounds of plates, landings, camera moves and the openings of the four kinds of work,
 * and stores them in `Sounds`. Each function mixes one take from short waves: the first call makes
 * the base, and `Add` lays another over it with a gain and, where given, a start in seconds.
 * `AddServing` passes these functions to `DesignSound` with a name, length and volume, so a change
 * to a recipe's timing has to be matched by its entry there.
 */
#include "content/core/sounds/Foley.h"
#include "content/core/sounds/Instruments.h"
#include "content/core/sounds/SoundDesign.h"
#include "content/core/sounds/effects/EffectSections.h"
#include "game/core/audio/Sounds.h"

using namespace Foley;
using namespace Instruments;
using namespace Synth;

namespace {

/// A plate set down.
Wave SwitchPlate(SoundTake& take) {
    return China(take, 1180, 0.38f).Add(Thud(take, 190, 0.1f), 0.7f).Add(China(take, 1200, 0.2f), 0.25f, 0.07f);
}

/// The low body of a long camera move.
Wave WhooshSlow(SoundTake& take) {
    // The low layer rises from 260 to 620 while the quiet one falls from 1100 to 600, so they
    // meet. The second starts at 0.1 and lasts 0.9, which just fills the registered second.
    return Whoosh(take, 1, {260, 620}).Add(Whoosh(take, 0.9f, {1100, 600}), 0.25f, 0.1f);
}

// Two sweeps that close on 1200 from below and above. They end together, since 0.1 + 0.4 gives the
// 0.5 s of the first.
Wave WhooshMedium(SoundTake& take) {
    return Whoosh(take, 0.5f, {450, 1200}).Add(Whoosh(take, 0.4f, {2200, 1200}), 0.2f, 0.1f);
}

// Here the layers part instead of meeting: the main one climbs while a lower one sinks beneath it.
Wave WhooshFast(SoundTake& take) {
    return Whoosh(take, 0.22f, {700, 2300}, 0.4f).Add(Whoosh(take, 0.2f, {500, 350}), 0.4f, 0.03f);
}

/// A small dish landing, and the sauce in it slopping.
Wave SauceLand(SoundTake& take) {
    return China(take, 1650, 0.22f).Add(Thud(take, 220, 0.1f), 0.6f).Add(Bubbling(take, 0.16f, 25, 560), 0.6f, 0.06f);
}

/// Played as the jar starts its drop of 0.4 s: air, then glass and coins.
Wave TipJarLand(SoundTake& take) {
    // `Gain` comes before the first `Add`, so it quietens the air alone. The thud and the glass
    // strike at 0.38, a touch before the drop ends, and the coins follow at 0.4.
    return Whoosh(take, 0.42f, {1600, 500}, 0.75f)
        .Gain(0.2f)
        .Add(Thud(take, 160), 1, 0.38f)
        .Add(China(take, 980), 0.5f, 0.38f)
        .Add(Coins(take, 6, 0.25f), 0.6f, 0.4f);
}

/// A piece landing on the plate, each a note higher than the last.
Wave LandRoll(SoundTake& take) {
    // `take.index` picks the marimba's step: index 2 sounds `Note(5)`. The `Ladder` kind and its
    // eight takes in `AddServing` belong to this.
    return Thud(take, 185, 0.12f)
        .Add(Squish(take, 0.1f, {1100, 700}), 0.45f)
        .Add(Marimba(Note(3 + take.index), 0.3f), 0.6f);
}

/// The wet slap of a slice of fish.
Wave LandSlice(SoundTake& take) {
    return Tick(take, 1400).Add(Squish(take, 0.15f, {1500, 600}), 0.7f).Add(Thud(take, 230, 0.09f), 0.6f);
}

/// Cloth drawn aside on wooden rings, and a welcoming sweep of strings.
Wave CurtainOpen(SoundTake& take) {
    // The tremolo is applied before anything is added, so the air wavers and the strings stay
    // steady. The koto run sets the length: 0.35 + 5 × 0.09 + 1.4 = 2.2 s.
    return Whoosh(take, 1.5f, {600, 1500}, 0.3f)
        .Tremolo({9, 4}, 0.35f)
        .Add(Grains(take, 1.2f, 40, 1900).Swell(0.3f), 0.5f)
        .Add(Run(Koto, {0, 1, 2, 3, 4, 5}, 0.09f, 1.4f), 0.8f, 0.35f);
}

/// A bamboo mat rattling away.
Wave StartRoll(SoundTake& take) {
    // The four openings share the timing of their koto runs, and each starts a step above the one
    // before, from 0 here to 3 in `StartNigiri`. The last note ends at 2 × 0.07 + 0.75 = 0.89 s,
    // inside the registered 0.9.
    return Grains(take, 0.5f, 70, {1100, 1900})
        .Swell(0.3f)
        .Add(Drum(take, 147, 0.25f), 0.6f)
        .Add(Run(Koto, {0, 3, 5}, 0.07f, 0.75f), 0.8f);
}

/// A slurp.
Wave StartNoodles(SoundTake& take) {
    return Squish(take, 0.4f, {450, 2000})
        .Add(Bubble(take, 520), 0.6f, 0.3f)
        .Add(Run(Koto, {1, 3, 6}, 0.07f, 0.75f), 0.8f);
}

/// A knife drawn.
Wave StartSlice(SoundTake& take) {
    return Slice(take, 0.2f, {1800, 4800})
        .Add(Steel(take, Note(15), 0.6f), 0.3f, 0.1f)
        .Add(Run(Koto, {2, 4, 7}, 0.07f, 0.75f), 0.8f);
}

/// Two pats of rice.
Wave StartNigiri(SoundTake& take) {
    return Squish(take, 0.16f, {600, 1100})
        .Add(Thud(take, 200), 0.7f)
        .Add(Thud(take, 260), 0.6f, 0.14f)
        .Add(Run(Koto, {3, 5, 8}, 0.07f, 0.75f), 0.9f);
}

}  // namespace

void EffectSections::AddServing(Sounds& sounds) {
    using enum SoundDesign::Kind;
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out keeps its default.
    sounds.switchPlate = DesignSound("switchPlate", {.seconds = 0.4f, .volume = 0.42f, .minDelay = 0.06f}, SwitchPlate);
    sounds.whooshSlow = DesignSound(
        "whooshSlow", {.seconds = 1, .volume = 0.14f, .takes = 2, .minDelay = 0.3f, .voices = 2}, WhooshSlow);
    sounds.whooshMedium =
        DesignSound("whooshMedium", {.seconds = 0.5f, .volume = 0.17f, .minDelay = 0.15f, .voices = 2}, WhooshMedium);
    sounds.whooshFast =
        DesignSound("whooshFast", {.seconds = 0.24f, .volume = 0.22f, .minDelay = 0.1f, .voices = 2}, WhooshFast);
    sounds.sauceLand = DesignSound("sauceLand", {.seconds = 0.34f, .volume = 0.45f}, SauceLand);
    sounds.tipJarLand = DesignSound("tipJarLand", {.seconds = 0.95f, .volume = 0.45f, .takes = 2}, TipJarLand);
    sounds.landRoll = DesignSound(
        "landRoll", {.seconds = 0.3f, .volume = 0.42f, .kind = Ladder, .takes = 8, .minDelay = 0.05f}, LandRoll);
    sounds.landSlice = DesignSound("landSlice", {.seconds = 0.18f, .volume = 0.42f, .minDelay = 0.05f}, LandSlice);
    sounds.curtainOpen = DesignSound(
        "curtainOpen", {.seconds = 2.2f, .volume = 0.36f, .kind = Tuned, .takes = 1, .minDelay = 0.5f}, CurtainOpen);
    sounds.startRoll =
        DesignSound("startRoll", {.seconds = 0.9f, .volume = 0.5f, .kind = Tuned, .takes = 2}, StartRoll);
    sounds.startNoodles =
        DesignSound("startNoodles", {.seconds = 0.9f, .volume = 0.5f, .kind = Tuned, .takes = 2}, StartNoodles);
    sounds.startSlice =
        DesignSound("startSlice", {.seconds = 0.9f, .volume = 0.5f, .kind = Tuned, .takes = 2}, StartSlice);
    sounds.startNigiri =
        DesignSound("startNigiri", {.seconds = 0.9f, .volume = 0.5f, .kind = Tuned, .takes = 2}, StartNigiri);
}
