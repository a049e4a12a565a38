#pragma once

#include "content/kit/Palette.h"
#include "content/kit/ParticleSprites.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

/// Ready-made effects. Each makes the given node the effect (further layers are its children) and gives the main
/// system, whose fields may be changed further. `size` is about the radius that it fills: world units in the scene,
/// reference pixels in a canvas.
///
///     Effects::StarBurst(root, 6);                                   // a template that plays once and is gone
///     crate.dust = Effects::DustPuff(root.AddChild("Dust"), 4).OnDemand();  // kept, for Play()
namespace Effects {

/// A gold pale enough to show against the counter.
constexpr Color Glint = Color::Hex(0xFFF3B0);

// These play once and then destroy their node.

/// Plump clouds that roll outwards along the ground.
ParticleSystem& DustPuff(Node& node, float size, Color color = Palette::Rice);
/// A ring that spreads on the ground, with a little dust.
ParticleSystem& LandingRing(Node& node, float size, Color color = Palette::White);
/// A ball of cloud that hides something appearing or vanishing.
ParticleSystem& Poof(Node& node, float size, Color color = Palette::White);
ParticleSystem& SparkleBurst(Node& node, float size, Color color = Glint);
/// Stars, a flash and a ring: the answer to a good move.
ParticleSystem& StarBurst(Node& node, float size, Color color = Palette::Gold);
/// Shot upwards, then fluttering down for about 2.5 s.
ParticleSystem& Confetti(Node& node, float size, int count = 70);
ParticleSystem& Splash(Node& node, float size, Color color = Palette::Sky);
ParticleSystem& Crumbs(Node& node, float size, Color color = Palette::Rice, int count = 12);
ParticleSystem& Hearts(Node& node, float size, Color color = Color::Hex(0xFF6690));
/// A fireball, sparks and smoke.
ParticleSystem& Explosion(Node& node, float size);
/// Copies of any picture (coins, faces) thrown up in a fan.
ParticleSystem& Fountain(Node& node, float size, TexturePtr picture, int count = 10);

// These run until they are stopped or their emission is switched off.

/// Twinkles round something precious.
ParticleSystem& Sparkles(Node& node, float size, Color color = Glint);
/// Rises to about three times `size`, as do smoke and bubbles.
ParticleSystem& Steam(Node& node, float size, Color color = Palette::White);
ParticleSystem& Smoke(Node& node, float size, Color color = Color::Hex(0x756B85));
ParticleSystem& Bubbles(Node& node, float size, Color color = Color::Hex(0xE6F8FF));
/// Burns along the node's y, to about twice `size`.
ParticleSystem& Fire(Node& node, float size);
/// Hot streaks that spray along the node's y.
ParticleSystem& Sparks(Node& node, float size, Color color = Glint);
/// Streaks that rush along the node's -z, in a tube of radius `size`.
ParticleSystem& SpeedLines(Node& node, float size, Color color = Palette::White);
/// Puffs left behind by a node that moves.
ParticleSystem& DustTrail(Node& node, float size, Color color = Palette::Rice);
/// A halo that breathes.
ParticleSystem& Glow(Node& node, float size, Color color = Palette::Gold);
/// A slowly turning sunburst.
ParticleSystem& Rays(Node& node, float size, Color color = Palette::Paper);
/// A soft ribbon that narrows and fades over `seconds`.
TrailRenderer& Trail(Node& node, float width, Color color = Palette::White, float seconds = 0.25f);

// For effects of one's own.

/// A system that gives `count` particles once and then destroys its node.
ParticleSystem& Burst(Node& node, ParticleSprite sprite, int count, Color color = Color::White);
/// A system that gives `rate` particles a second for ever.
ParticleSystem& Stream(Node& node, ParticleSprite sprite, float rate, Color color = Color::White);
/// Turns an effect that plays once into one that repeats every `seconds`.
ParticleSystem& Repeat(ParticleSystem& effect, float seconds);
/// Over a particle's life: opaque between the two shares of it, clear at both ends.
Gradient Fade(float inUntil, float outFrom);
/// Over a particle's life: overshoots into being, holds, and shrinks away.
Curve Pop();

}  // namespace Effects
