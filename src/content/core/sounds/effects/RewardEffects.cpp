/*
 * Fills the rewards section of Sounds: cash, unlocks, surprises, keys and chests. Each recipe adds
 * its layers at offsets in seconds, often a noise of contact with a phrase from Instruments over
 * or after it, and AddRewards registers it with DesignSound. Gain, Fade and Reverb work on what
 * the chain has mixed so far, so the place of each call matters. The designs with longer phrases
 * are Tuned, which turns off the random pitch shift and keeps them in key.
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

/// A coin dropping on the pile.
Wave UpdateCash(SoundTake& take) {
    // The index yields four different pairs of coins: steps 12 and 15, 13 and 15, 12 and 16, 13
    // and 16. This matches the four takes of the design.
    return Coin(take, Note(12 + take.index % 2))
        .Gain(0.6f)
        .Add(Coin(take, Note(15 + take.index / 2)), 1, 0.045f)
        .Add(Wood(take, 700, 0.05f), 0.3f);
}

/// A ratchet winding up as a bar fills.
Wave UpdateMech(SoundTake& take) {
    // Ten takes climb from step 5 to step 14, two octaves of the five-note scale.
    return Wood(take, Note(5 + take.index), 0.06f).Add(Tick(take, 3000), 0.3f, 0.018f);
}

/// Coins flicked into the air.
Wave MoneySpawn(SoundTake& take) {
    return Coins(take, 2, 0.08f).Add(Whoosh(take, 0.14f, {1400, 3000}), 0.35f);
}

/// A parcel bouncing in, and a question left hanging.
Wave SurpriseAppear(SoundTake& take) {
    // The gain quiets the whoosh alone. The parcel lands at 0.18, before the whoosh's 0.25 seconds
    // are over, so the thud and the first note cover its tail.
    return Whoosh(take, 0.25f, {500, 1800}, 0.7f)
        .Gain(0.4f)
        .Add(Thud(take, 180), 0.8f, 0.18f)
        .Add(Run(Marimba, {0, 2, 3, 6}, 0.09f, 0.6f), 1, 0.18f);
}

/// Paper tearing, the lid popping, confetti.
Wave SurpriseOpen(SoundTake& take) {
    return Grains(take, 0.16f, 900, {1800, 3600})
        .Swell(0.6f)
        .Add(Bubble(take, 300, 0.12f), 1, 0.12f)
        .Add(Run(Koto, {3, 4, 5, 7, 8}, 0.04f, 0.9f), 0.7f, 0.14f)
        .Add(Sparkle(take, 8, 0.6f), 0.3f, 0.25f);
}

/// Something new, shining.
Wave UnlockDefault(SoundTake& take) {
    // A gap of 0 sounds steps 0 and 3 together, as a chord under the chimes. Reverb comes last so
    // that it covers every layer.
    return Run(Chime, {5, 7, 8, 10}, 0.085f, 1.2f)
        .Add(Run(Marimba, {0, 3}, 0, 0.9f), 0.5f)
        .Add(Sparkle(take, 6, 0.6f), 0.2f, 0.35f)
        .Reverb(0.3f, 0.9f);
}

/// A wobbling jelly of a pop.
Wave UnlockBlob(SoundTake& take) {
    return Bubble(take, 260, 0.16f)
        .Add(Tone(0.35f, {330, 520}, {1, 0.3f}).Tremolo({18, 10}, 0.8f).Strike(0.02f), 0.6f, 0.07f)
        .Add(Sparkle(take, 2, 0.1f), 0.2f, 0.12f);
}

/// A full jar of tips, shaken.
Wave TeabankShow(SoundTake& take) {
    return Coins(take, 10, 0.5f).Add(China(take, Note(8)), 0.4f).Add(Run(Marimba, {0, 3, 5, 7}, 0.1f, 0.8f));
}

/// A till ringing open on a heap of coins.
Wave ShowOfflineIncome(SoundTake& take) {
    return Wood(take, 420).Add(Run(Chime, {8, 10}, 0.1f, 1.2f), 1, 0.05f).Add(Coins(take, 12, 0.7f), 0.5f, 0.25f);
}

/// The opening of the bar's tune, brought home on a full chord.
Wave CompleteJingle(SoundTake& take) {
    // The melody's last note starts at 0.36, and the rolled chord and the drum land together at
    // 0.52. The chord's top note would ring until 0.52 + 0.06 + 1.5 = 2.08 seconds, so the
    // design's 2 seconds cut it, after a fade over the last 0.4.
    return Run(Koto, {2, 3, 4, 3}, 0.12f, 0.7f)
        .Add(Run(Koto, {0, 3, 5, 7}, 0.02f, 1.5f), 1, 0.52f)
        .Add(Drum(take, 110), 0.5f, 0.52f)
        .Add(Sparkle(take, 6, 0.6f), 0.18f, 0.6f)
        .Reverb(0.3f, 0.9f);
}

/// A key jingling on its ring.
Wave KeyCollect(SoundTake& take) {
    return Coins(take, 3, 0.1f).Gain(0.5f).Add(Run(Chime, {7, 8, 10}, 0.06f, 0.65f), 1, 0.03f);
}

/// The lock, the hinge, and what gleams inside.
Wave ChestOpen(SoundTake& take) {
    // The events overlap in order: the lock at 0, wood at 0.07, the hinge from 0.12 to 0.42,
    // chimes at 0.36 while it still creaks, and coins at 0.42.
    return Steel(take, 1400, 0.08f)
        .Gain(0.7f)
        .Add(Wood(take, 450), 0.8f, 0.07f)
        .Add(Creak(take, 0.3f, {420, 760}), 0.5f, 0.12f)
        .Add(Run(Chime, {5, 8, 10}, 0.06f, 0.7f), 0.7f, 0.36f)
        .Add(Coins(take, 4, 0.25f), 0.3f, 0.42f);
}

/// A soft gong, and a treasury opening.
Wave ChestroomOpen(SoundTake& take) {
    // Step -5 is the D an octave below step 0, about 147 hertz. Overtones such as 2.01, 2.98 and
    // 4.17 miss the whole multiples, which makes the tone metallic. Normalising before the first
    // Add lets the gains below be set against a gong that peaks at 1.
    return Ring(2, Note(-5),
                {{1, 1, 1}, {2.01f, 0.7f, 0.9f}, {2.98f, 0.5f, 0.7f}, {4.17f, 0.3f, 0.5f}, {5.43f, 0.2f, 0.3f}})
        .Fade(0.012f, 0)
        .Normalize()
        .Add(Run(Koto, {-1, 0, 2, 3, 4, 5, 7}, 0.06f, 1.3f), 0.8f, 0.15f)
        .Add(Sparkle(take, 7, 0.8f), 0.2f, 0.55f);
}

}  // namespace

void EffectSections::AddRewards(Sounds& sounds) {
    using enum SoundDesign::Kind;
    sounds.updateCash = DesignSound(
        "updateCash", {.seconds = 0.3f, .volume = 0.28f, .kind = Tuned, .takes = 4, .minDelay = 0.06f}, UpdateCash);
    // The clip is as long as the shortest delay between plays, 0.07 seconds, so the clicks of a
    // fast filling bar follow one another without piling up.
    sounds.updateMech = DesignSound(
        "updateMech", {.seconds = 0.07f, .volume = 0.2f, .kind = Ladder, .takes = 10, .minDelay = 0.07f}, UpdateMech);
    sounds.moneySpawn =
        DesignSound("moneySpawn", {.seconds = 0.3f, .volume = 0.22f, .takes = 4, .minDelay = 0.07f}, MoneySpawn);
    sounds.surpriseAppear = DesignSound("surpriseAppear", {.seconds = 1.1f, .kind = Tuned, .takes = 1}, SurpriseAppear);
    sounds.surpriseOpen = DesignSound("surpriseOpen", {.seconds = 1.3f, .kind = Tuned, .takes = 2}, SurpriseOpen);
    sounds.unlockDefault =
        DesignSound("unlockDefault", {.seconds = 1.6f, .volume = 0.45f, .kind = Tuned, .takes = 1, .minDelay = 0.2f},
                    UnlockDefault);
    sounds.unlockBlob = DesignSound("unlockBlob", {.seconds = 0.5f, .volume = 0.42f}, UnlockBlob);
    sounds.teabankShow =
        DesignSound("teabankShow", {.seconds = 1.2f, .volume = 0.45f, .kind = Tuned, .takes = 1}, TeabankShow);
    sounds.showOfflineIncome = DesignSound(
        "showOfflineIncome", {.seconds = 1.4f, .volume = 0.45f, .kind = Tuned, .takes = 1}, ShowOfflineIncome);
    sounds.completeJingle = DesignSound(
        "completeJingle", {.seconds = 2, .volume = 0.55f, .kind = Tuned, .takes = 1, .minDelay = 0.5f}, CompleteJingle);
    sounds.keyCollect =
        DesignSound("keyCollect", {.seconds = 0.8f, .volume = 0.45f, .kind = Tuned, .takes = 2}, KeyCollect);
    sounds.chestOpen = DesignSound("chestOpen", {.seconds = 1.2f, .kind = Tuned, .takes = 2}, ChestOpen);
    sounds.chestroomOpen = DesignSound("chestroomOpen", {.seconds = 2, .kind = Tuned, .takes = 1}, ChestroomOpen);
}
