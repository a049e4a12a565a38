/*
 * Fills the interface section of Sounds: clicks, transitions, widgets and emoji. The recipes layer
 * Foley noises, many with a short phrase from Instruments, and AddInterface registers each through
 * DesignSound under the name of the field it fills. A recipe runs later, once per take, so takes
 * can differ only through the dice and the index they are given. Offsets and lengths are chosen to
 * fit the design's seconds, because anything longer is cut.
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

/// Two plain notes, for checking the output.
Wave TestSound(SoundTake& take) {
    return Run(Marimba, {0, 3}, 0.15f, 0.45f).Add(Tick(take, 2000), 0.2f);
}

/// A wooden key going down.
Wave ClickDown(SoundTake& take) {
    return Wood(take, 560, 0.07f).Add(Thud(take, 260, 0.06f), 0.5f);
}

/// The key springing back.
Wave ClickUp(SoundTake& take) {
    return Wood(take, 880, 0.06f).Add(Bubble(take, 620, 0.07f), 0.7f);
}

Wave PressStart(SoundTake& take) {
    // 147 hertz is the D an octave below step 0 of the scale, so the drum sits in key under the
    // marimba.
    return Drum(take, 147, 0.3f).Add(Run(Marimba, {3, 5}, 0.08f, 0.6f));
}

Wave MicroWhoosh(SoundTake& take) {
    return Whoosh(take, 0.12f, {1300, 3200}).Add(Tick(take, 2400), 0.15f, 0.08f);
}

/// A paper door sliding, and the bell above it.
Wave TransitionToRoom(SoundTake& take) {
    // The tremolo comes before the other layers are added, so only the sliding door flutters. The
    // second chime starts at 0.26 + 0.09 and rings for 0.55 seconds, ending just at the design's
    // 0.9.
    return Whoosh(take, 0.42f, {450, 1300})
        .Tremolo(26, 0.3f)
        .Add(Wood(take, 380), 0.5f, 0.34f)
        .Add(Run(Chime, {8, 10}, 0.09f, 0.55f), 0.45f, 0.26f);
}

/// A speech bubble popping up.
Wave ShowOrderWidget(SoundTake& take) {
    return Bubble(take, 380, 0.1f).Add(Run(Kalimba, {5, 8}, 0.07f, 0.34f), 0.6f, 0.04f);
}

/// A questioning rise.
Wave ShowWidgetCustomerRating(SoundTake& take) {
    return Run(Marimba, {2, 3, 4, 6}, 0.07f, 0.55f).Add(Whoosh(take, 0.3f, {700, 2200}), 0.25f);
}

/// Faces popping up, one above the other.
Wave EmojiSpawn(SoundTake& take) {
    // Takes 0 to 7 climb one scale step each: the bubble from step 2 to 9, the kalimba three steps
    // above it, from 5 to 12.
    return Bubble(take, Note(2 + take.index)).Add(Kalimba(Note(5 + take.index), 0.28f), 0.45f, 0.02f);
}

/// A soap bubble bursting.
Wave EmojiBurst(SoundTake& take) {
    return Bubble(take, take.Range(560, 760), 0.06f).Add(Grains(take, 0.14f, 300, 4200).Strike(), 0.5f, 0.01f);
}

/// A pleased little upward skip.
Wave PositiveEmoji(SoundTake& take) {
    // The four takes move the same skip up the scale: steps 5 and 7, then 6 and 8, and so on to 8
    // and 10.
    return Run(Kalimba, {5 + take.index, 7 + take.index}, 0.07f, 0.42f).Add(Bubble(take, 600, 0.05f), 0.3f);
}

/// A muted "uh-oh".
Wave NegativeEmoji(SoundTake& take) {
    // The second, lower tone starts at 0.14, just after the first ends at 0.13. The filter comes
    // before the knock is added, so it dulls the tones and leaves the wood alone.
    return Tone(0.13f, {311, 300}, {1, 0.6f, 0.4f, 0.2f})
        .Swell(0.2f)
        .Add(Tone(0.3f, {247, 205}, {1, 0.6f, 0.4f, 0.2f}).Swell(0.15f), 1, 0.14f)
        .LowPass({1500, 500})
        .Add(Wood(take, 240), 0.7f);
}

}  // namespace

void EffectSections::AddInterface(Sounds& sounds) {
    using enum SoundDesign::Kind;
    sounds.TestSound = DesignSound("TestSound", {.seconds = 0.6f, .kind = Tuned, .takes = 1}, TestSound);
    sounds.clickDown = DesignSound("clickDown", {.seconds = 0.09f, .volume = 0.36f}, ClickDown);
    sounds.clickUp = DesignSound("clickUp", {.seconds = 0.1f, .volume = 0.32f}, ClickUp);
    sounds.pressStart = DesignSound("pressStart", {.seconds = 0.7f, .kind = Tuned, .takes = 2}, PressStart);
    sounds.microWhoosh =
        DesignSound("microWhoosh", {.seconds = 0.13f, .volume = 0.18f, .minDelay = 0.06f}, MicroWhoosh);
    sounds.transitionToRoom =
        DesignSound("transitionToRoom", {.seconds = 0.9f, .volume = 0.38f, .kind = Tuned, .takes = 2, .minDelay = 0.2f},
                    TransitionToRoom);
    sounds.showOrderWidget =
        DesignSound("showOrderWidget", {.seconds = 0.45f, .volume = 0.4f, .kind = Tuned}, ShowOrderWidget);
    sounds.showWidgetCustomerRating =
        DesignSound("showWidgetCustomerRating", {.seconds = 0.8f, .volume = 0.4f, .kind = Tuned, .takes = 2},
                    ShowWidgetCustomerRating);
    // The number of takes sets how high the ladder climbs: a ninth would take the kalimba to step
    // 13.
    sounds.emojiSpawn = DesignSound(
        "emojiSpawn", {.seconds = 0.3f, .volume = 0.36f, .kind = Ladder, .takes = 8, .minDelay = 0.05f}, EmojiSpawn);
    sounds.emojiBurst =
        DesignSound("emojiBurst", {.seconds = 0.16f, .volume = 0.28f, .takes = 4, .minDelay = 0.08f}, EmojiBurst);
    sounds.positiveEmoji =
        DesignSound("positiveEmoji", {.seconds = 0.5f, .volume = 0.34f, .kind = Tuned, .takes = 4, .minDelay = 0.15f},
                    PositiveEmoji);
    sounds.negativeEmoji =
        DesignSound("negativeEmoji", {.seconds = 0.45f, .volume = 0.4f, .takes = 2, .minDelay = 0.15f}, NegativeEmoji);
}
