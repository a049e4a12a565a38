#include "content/core/sounds/Foley.h"
#include "content/core/sounds/SoundDesign.h"
#include "content/core/sounds/effects/EffectSections.h"
#include "game/core/audio/Sounds.h"

using namespace Foley;
using namespace Synth;

namespace {

/// The roll pressed onto a sheet.
Wave RollDown(SoundTake& take) {
    return Thud(take, 165).Add(Squish(take, 0.18f, {1000, 550}), 0.55f);
}

/// The roll peeling off the counter.
Wave RollUp(SoundTake& take) {
    return Squish(take, 0.12f, {600, 1400})
        .Add(Whoosh(take, 0.19f, {500, 1700}), 0.6f, 0.02f)
        .Add(Bubble(take, 360), 0.4f, 0.04f);
}

/// Food wound onto the roll: a soft crunch with a plump body.
Wave RollFeedback(SoundTake& take) {
    return Grains(take, 0.15f, 420, {1900, 2500}).Swell(0.25f).Add(Bubble(take, take.Range(280, 420), 0.07f), 0.45f);
}

/// Something that should not be in a roll.
Wave RollBad(SoundTake& take) {
    return Squish(take, 0.3f, {800, 280})
        .Add(Tone(0.28f, {220, 130}, {1, 0.5f, 0.4f}).Tremolo(24, 0.7f).Strike(0.02f), 0.6f);
}

/// A pin, twanging.
Wave RollPin(SoundTake& take) {
    return Steel(take, 2300, 0.15f)
        .Gain(0.6f)
        .Add(Tone(0.34f, {take.Near(420), 330}, {1, 0.4f, 0.5f, 0.2f}).Tremolo({38, 22}, 0.9f).Strike());
}

/// A crunch and an offended squeak.
Wave RollCockroach(SoundTake& take) {
    return Grains(take, 0.11f, 500, 2600)
        .Strike()
        .Normalize()
        .Add(Squish(take, 0.16f, {900, 400}), 0.6f)
        .Add(Tone(0.13f, {take.Near(1300), 1900}, {1, 0.25f}).Tremolo(40, 0.6f).Swell(0.3f), 0.3f, 0.08f);
}

/// The roll's own weight, under the sound of a special ingredient.
Wave RollDefaultAddon(SoundTake& take) {
    return Thud(take, 230, 0.1f).Add(Grains(take, 0.13f, 300, 1400).Swell(0.3f), 0.8f);
}

/// Two sticks closing, and a lift.
Wave ChopsticksPickup(SoundTake& take) {
    return Wood(take, 1500, 0.06f)
        .Add(Wood(take, 1850, 0.06f), 0.8f, 0.05f)
        .Add(Whoosh(take, 0.22f, {700, 1900}), 0.3f, 0.06f);
}

/// The sticks opening over something soft.
Wave ChopsticksPlace(SoundTake& take) {
    return Wood(take, 1750, 0.06f).Add(Wood(take, 1350, 0.07f), 0.7f, 0.06f).Add(Thud(take, 200, 0.13f), 0.6f, 0.1f);
}

}  // namespace

void EffectSections::AddRolling(Sounds& sounds) {
    sounds.rollDown = DesignSound("rollDown", {.seconds = 0.22f, .volume = 0.48f, .minDelay = 0.09f}, RollDown);
    sounds.rollUp = DesignSound("rollUp", {.seconds = 0.22f, .volume = 0.35f, .minDelay = 0.09f}, RollUp);
    sounds.rollFeedback =
        DesignSound("rollFeedback", {.seconds = 0.16f, .volume = 0.3f, .takes = 6, .minDelay = 0.085f}, RollFeedback);
    sounds.rollBad = DesignSound("rollBad", {.seconds = 0.32f, .volume = 0.4f, .minDelay = 0.18f}, RollBad);
    sounds.rollPin = DesignSound("rollPin", {.seconds = 0.35f, .volume = 0.42f, .minDelay = 0.12f}, RollPin);
    sounds.rollCockroach =
        DesignSound("rollCockroach", {.seconds = 0.28f, .volume = 0.42f, .minDelay = 0.2f}, RollCockroach);
    sounds.rollDefaultAddon = DesignSound(
        "rollDefaultAddon", {.seconds = 0.14f, .volume = 0.22f, .takes = 4, .minDelay = 0.1f}, RollDefaultAddon);
    sounds.chopsticksPickup = DesignSound("chopsticksPickup", {.seconds = 0.3f, .volume = 0.45f}, ChopsticksPickup);
    sounds.chopsticksPlace = DesignSound("chopsticksPlace", {.seconds = 0.28f, .volume = 0.45f}, ChopsticksPlace);
}
