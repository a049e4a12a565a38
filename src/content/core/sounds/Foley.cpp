/*
 * Builds short everyday sounds by filtering noise, ringing partials and layering the results. The
 * caller's dice shift pitches and timings, so repeated calls differ slightly. Each sound is
 * normalised at the end, which lets the richer ones mix simpler ones by plain relative gains: a
 * tick gives the contact to wood, china, steel and coins, and grains give texture to slices and
 * squishes.
 */
#include "content/core/sounds/Foley.h"

#include "content/core/sounds/Instruments.h"

using namespace Synth;

namespace Foley {

Wave Tick(Dice& dice, float pitch) {
    return Noise(0.018f, dice).BandPass(dice.Near(pitch), 1.6f).LowPass(pitch * 2).Strike(0.0005f).Normalize();
}

Wave Thud(Dice& dice, float pitch, float seconds) {
    const float body = dice.Near(pitch);
    // The tone falls as it fades: a body of 100 slides from 150 to 60. The noise is half as long
    // and is normalised first, so that 0.5 is its true share.
    return Tone(seconds, {body * 1.5f, body * 0.6f}, {1, 0.35f, 0.12f})
        .Strike(0.003f)
        .Add(Noise(seconds / 2, dice).LowPass(body * 5).Strike().Normalize(), 0.5f)
        .Normalize();
}

Wave Wood(Dice& dice, float pitch, float seconds) {
    // The partials' ratios are not whole numbers, which makes this a struck object, not a musical
    // note. The contact tick follows the pitch here, while china and steel use a fixed one.
    return Ring(seconds, dice.Near(pitch, 0.03f),
                {{1, 1, 1},
                 {dice.Near(1.58f), 0.45f, 0.6f},
                 {dice.Near(2.57f), 0.4f, 0.45f},
                 {dice.Near(4.2f), 0.2f, 0.25f}})
        .Add(Tick(dice, pitch * 3.5f), 0.5f)
        .Normalize();
}

Wave China(Dice& dice, float pitch, float seconds) {
    return Ring(seconds, dice.Near(pitch, 0.03f),
                {{1, 1, 1},
                 {dice.Near(1.72f), 0.55f, 0.7f},
                 {dice.Near(2.35f), 0.45f, 0.5f},
                 {dice.Near(3.9f), 0.2f, 0.25f}})
        .Add(Tick(dice, 3800), 0.5f)
        .Normalize();
}

Wave Steel(Dice& dice, float pitch, float seconds) {
    return Ring(seconds, dice.Near(pitch, 0.02f),
                {{1, 1, 1},
                 {1.007f, 0.6f, 1},
                 {dice.Near(1.49f), 0.5f, 0.8f},
                 {dice.Near(2.1f), 0.4f, 0.6f},
                 {2.83f, 0.2f, 0.4f}})
        .Add(Tick(dice, 4500), 0.4f)
        .Normalize();
}

Wave Coin(Dice& dice, float pitch) {
    return Ring(0.28f, pitch, {{1, 1, 1}, {dice.Near(1.51f, 0.01f), 0.45f, 0.7f}, {dice.Near(2.32f), 0.3f, 0.4f}})
        .Add(Tick(dice, 5000), 0.35f)
        .Normalize();
}

Wave Coins(Dice& dice, int count, float seconds) {
    Wave coins;
    for (int i = 0; i < count; ++i) {
        // Each coin falls within the first 0.7 of its own slot, so the order holds and none starts
        // as late as `seconds`: with 4 coins, the third starts between 0.5 and 0.675 of the way.
        // Later ones are quieter, and the last may ring on past the end.
        const float progress = (static_cast<float>(i) + dice.Range(0, 0.7f)) / static_cast<float>(count);
        coins.Add(Coin(dice, dice.Range(2100, 3500)), 1 - 0.7f * progress, progress * seconds);
    }
    return coins.Normalize();
}

Wave Drum(Dice& dice, float pitch, float seconds) {
    return Tone(seconds, {pitch * 1.12f, pitch * 0.85f}, {1, 0.2f})
        .Strike(0.003f)
        .Add(Ring(seconds * 0.7f, pitch, {{1.59f, 0.5f, 1}, {2.14f, 0.35f, 0.7f}, {2.65f, 0.2f, 0.5f}}),
             dice.Near(0.8f, 0.2f))
        .Add(Tick(dice, 900), 0.35f)
        .Normalize();
}

Wave Whoosh(Dice& dice, float seconds, Glide pitch, float peak) {
    // Both ends are varied before use, so that the low-pass keeps at 2.5 times the same centre the
    // band-pass follows.
    const Glide centre(dice.Near(pitch.from, 0.12f), dice.Near(pitch.to, 0.12f));
    return Noise(seconds, dice)
        .BandPass(centre, 1.7f)
        .LowPass({centre.from * 2.5f, centre.to * 2.5f})
        .Swell(peak)
        .Normalize();
}

Wave Slice(Dice& dice, float seconds, Glide pitch) {
    return Whoosh(dice, seconds, pitch, 0.2f).Add(Grains(dice, seconds, 500, pitch).Swell(0.25f), 0.7f).Normalize();
}

Wave Grains(Dice& dice, float seconds, float perSecond, Glide pitch) {
    const Glide lower(pitch.from * 0.6f, pitch.to * 0.6f);
    // Two crackles at half the rate add up to `perSecond`; the second sits at 0.6 of the pitch, so
    // the grains do not all sound alike.
    return Crackle(seconds, perSecond / 2, dice)
        .BandPass(pitch, 4)
        .Add(Crackle(seconds, perSecond / 2, dice).BandPass(lower, 5))
        .LowPass({pitch.from * 2, pitch.to * 2})
        .Normalize();
}

Wave Squish(Dice& dice, float seconds, Glide pitch) {
    return Noise(seconds, dice)
        .BandPass(pitch, 4)
        .LowPass(3000)
        .Tremolo({dice.Near(55, 0.2f), 28}, 0.7f)
        .Normalize()
        .Add(Grains(dice, seconds, 160, {pitch.from * 2, pitch.to * 2}), 0.45f)
        .Swell(0.15f)
        .Normalize();
}

Wave Bubble(Dice& dice, float pitch, float seconds) {
    // The pitch rises, as in a bubble that closes: 500 goes from 400 to around 950.
    return Tone(seconds, {pitch * 0.8f, pitch * dice.Near(1.9f)}, {1, 0.1f})
        .Strike(0.003f)
        .Add(Tick(dice, pitch * 2), 0.2f)
        .Normalize();
}

Wave Bubbling(Dice& dice, float seconds, float perSecond, float pitch) {
    Wave liquid(seconds);
    // Gaps average 1 / `perSecond`: at 10 a second they range from 0.02 to 0.18 seconds. The rate
    // must be above zero for `at` to move forward.
    for (float at = 0; at < seconds; at += dice.Range(0.2f, 1.8f) / perSecond) {
        const Wave bubble = Bubble(dice, dice.Near(pitch, 0.5f), dice.Range(0.03f, 0.07f));
        liquid.Add(bubble, dice.Range(0.25f, 1), at);
    }
    return liquid.Normalize();
}

Wave Creak(Dice& dice, float seconds, Glide pitch) {
    return Noise(seconds, dice)
        .Tremolo({dice.Near(30), dice.Near(70)}, 1)
        .BandPass(pitch, 14)
        .LowPass(2500)
        .Swell(0.5f)
        .Normalize();
}

Wave Sparkle(Dice& dice, int count, float seconds) {
    Wave sparkle;
    for (int i = 0; i < count; ++i) {
        // Spread like the coins, but a chime starts within the first half of its slot and the gain
        // falls further, towards 0.2. Pitches are drawn as notes, so the chimes stay in tune with
        // each other.
        const float progress = (static_cast<float>(i) + dice.Range(0, 0.5f)) / static_cast<float>(count);
        const float pitch = Instruments::Note(dice.Int(12, 19));
        sparkle.Add(Instruments::Chime(pitch, 0.4f), 1 - 0.8f * progress, progress * seconds);
    }
    return sparkle.Normalize();
}

}  // namespace Foley
