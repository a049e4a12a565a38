#pragma once

#include "engine/audio/synth/Generators.h"

/// The everyday noises that the effects are layered from. Each peaks at 1 and differs a little with the dice.
namespace Foley {

/// The first instant of any contact.
Synth::Wave Tick(Synth::Dice& dice, float pitch);
/// Something soft and heavy landing.
Synth::Wave Thud(Synth::Dice& dice, float pitch, float seconds = 0.16f);
Synth::Wave Wood(Synth::Dice& dice, float pitch, float seconds = 0.14f);
Synth::Wave China(Synth::Dice& dice, float pitch, float seconds = 0.35f);
/// A blade or a latch, ringing.
Synth::Wave Steel(Synth::Dice& dice, float pitch, float seconds = 0.4f);
Synth::Wave Coin(Synth::Dice& dice, float pitch);
/// A handful of coins falling over `seconds`.
Synth::Wave Coins(Synth::Dice& dice, int count, float seconds);
Synth::Wave Drum(Synth::Dice& dice, float pitch, float seconds = 0.4f);

/// Moving air, loudest at `peak` (0 to 1 of its length).
Synth::Wave Whoosh(Synth::Dice& dice, float seconds, Synth::Glide pitch, float peak = 0.45f);
/// An edge drawn through something soft.
Synth::Wave Slice(Synth::Dice& dice, float seconds, Synth::Glide pitch);
/// A steady patter of small dry things: rice, seeds, scales.
Synth::Wave Grains(Synth::Dice& dice, float seconds, float perSecond, Synth::Glide pitch);
/// Something wet, pressed.
Synth::Wave Squish(Synth::Dice& dice, float seconds, Synth::Glide pitch);
/// One bubble bursting, upwards in pitch.
Synth::Wave Bubble(Synth::Dice& dice, float pitch, float seconds = 0.08f);
/// Liquid on the move for `seconds`, as many small bubbles around `pitch`.
Synth::Wave Bubbling(Synth::Dice& dice, float seconds, float perSecond, float pitch);
/// A dry hinge.
Synth::Wave Creak(Synth::Dice& dice, float seconds, Synth::Glide pitch);
/// High chimes in key, scattered over `seconds` and thinning out.
Synth::Wave Sparkle(Synth::Dice& dice, int count, float seconds);

}  // namespace Foley
