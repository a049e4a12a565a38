/*
 * Builds the effects that run until something stops them. Each one takes a stream, mostly through
 * the helpers for rising, burning or lasting particles, and then overwrites the settings in which
 * it differs, so the helper has to come first. Lengths and speeds are multiples of `size`, while
 * times and angles are fixed, so an effect keeps its look at any scale. The main system is
 * returned for further changes.
 */
#include "content/kit/Effects.h"

#include "engine/flow/Time.h"
#include "engine/scene/Node.h"

namespace {

using Sprite = ParticleSprite;

/// Particles that drift up from a disc, in the world.
ParticleSystem& Rising(Node& node, Sprite sprite, float rate, float size, Color color) {
    auto& system = Effects::Stream(node, sprite, rate, color);
    // In world space, particles already out stay behind when the node moves on.
    system.space = ParticleSpace::World;
    system.shape = ParticleShape::Cone(8, size * 0.55f);
    // With a size of 1, the slowest and shortest-lived particle climbs 1.2 * 1.5 = 1.8 units and
    // the fastest and longest-lived 1.7 * 2.1 = 3.57.
    system.startSpeed = {size * 1.2f, size * 1.7f};
    system.startLifetime = {1.5, 2.1};
    system.sway = size * 0.18f;
    return system;
}

ParticleSystem& Flames(Node& node, float size, Color young, Color old) {
    auto& flames = Effects::Stream(node, Sprite::Flame, 22);
    // The negative angle makes the flames lean inwards, so that they close to a tip as they
    // shrink.
    flames.shape = ParticleShape::Cone(-8, size * 0.5f);
    flames.startSpeed = {size * 2.2f, size * 3.2f};
    flames.startLifetime = {0.5, 0.75};
    flames.startSize = {size * 1.1f, size * 1.6f};
    flames.facing = ParticleFacing::Stretched;
    flames.aspect = 1.2f;
    flames.sway = size * 0.12f;
    flames.sizeOverLife = {{0, 0.45}, {0.22, 1}, {1, 0}};
    flames.colorOverLife = {{{0, young.WithAlpha(0)}, {0.1f, young}, {0.8f, old}}};
    return flames;
}

/// One particle that is renewed as it ends, so that it seems to stay.
ParticleSystem& Lasting(Node& node, Sprite sprite, float size, Color color, float period) {
    // Two particles are due in each step, far more than are needed, so that a new one is ready as
    // soon as the old one ends. With maxParticles at 1 the surplus never shows; a low rate would
    // leave gaps.
    auto& system = Effects::Stream(node, sprite, 2 * Time::StepsPerSecond, color);
    system.maxParticles = 1;
    system.startLifetime = period;
    // `size` is a radius here, and a particle's size is its full width.
    system.startSize = size * 2;
    system.sortingOrder = -1;
    return system;
}

}  // namespace

ParticleSystem& Effects::Sparkles(Node& node, float size, Color color) {
    auto& sparkles = Stream(node, Sprite::Sparkle, 9, color);
    sparkles.shape = ParticleShape::Sphere(size);
    sparkles.startVelocity = Vec3::Up * (size * 0.2f);
    sparkles.startLifetime = {0.6, 1};
    sparkles.startSize = {size * 0.3f, size * 0.65f};
    sparkles.spin = {-40, 40};
    sparkles.sizeOverLife = {{0, 0}, {0.35, 1}, {1, 0}};
    sparkles.cameraOffset = size * 0.5f;
    return sparkles;
}

ParticleSystem& Effects::Steam(Node& node, float size, Color color) {
    auto& steam = Rising(node, Sprite::Wisp, 6, size, color.WithAlpha(color.a * 0.5f));
    steam.startSize = {size * 1.1f, size * 1.6f};
    steam.startRotation = {0, 360};
    steam.spin = {-35, 35};
    steam.sizeOverLife = {{0, 0.45}, {1, 1.2}};
    steam.colorOverLife = Fade(0.2f, 0.35f);
    return steam;
}

ParticleSystem& Effects::Smoke(Node& node, float size, Color color) {
    auto& smoke = Rising(node, Sprite::Puff, 8, size, color);
    // Narrows the disc that Rising set from 0.55 to 0.3 of the size, so that the smoke leaves as
    // one column.
    smoke.shape.radius = size * 0.3f;
    smoke.tints = {Color::White, Color::Hex(0xE6E0EA), Color::Hex(0xD2CADB)};
    smoke.startSize = {size * 0.9f, size * 1.4f};
    smoke.startRotation = {-35, 35};
    smoke.spin = {-25, 25};
    smoke.sizeOverLife = {{0, 0.2}, {0.6, 1}, {1, 0.7}};
    smoke.colorOverLife = Fade(0.05f, 0.55f);
    return smoke;
}

ParticleSystem& Effects::Bubbles(Node& node, float size, Color color) {
    auto& bubbles = Rising(node, Sprite::Bubble, 7, size, color);
    bubbles.shape.radius = size * 0.8f;
    bubbles.startSize = {size * 0.25f, size * 0.6f};
    // The bubble swells to 1.35 in the last 6 % of its life, just while the fade below clears it,
    // which looks like bursting. It starts at size 0, so the fade needs no time to come in.
    bubbles.sizeOverLife = {{0, 0}, {0.15, 0.85}, {0.94, 1}, {1, 1.35}};
    bubbles.colorOverLife = Fade(0, 0.94f);
    return bubbles;
}

ParticleSystem& Effects::Fire(Node& node, float size) {
    auto& flames = Flames(node, size, Palette::Orange, Palette::Red);
    // The core and the embers sit on child nodes, each with its own system. Only the outer flames
    // are returned, so a setting changed on them alone leaves the other two as they were.
    auto& core = Flames(node.AddChild("Core"), size * 0.62f, Color::Hex(0xFFF2A0), Palette::Yellow);
    core.sortingOrder = 1;
    // At 1.6 times the size the embers rise faster than the flames and live longer, up to 1.2
    // seconds against 0.75, so some fly out above the fire.
    auto& embers = Rising(node.AddChild("Embers"), Sprite::Dot, 7, size * 1.6f, Palette::Gold);
    embers.shape.radius = size * 0.6f;
    embers.startLifetime = {0.7, 1.2};
    embers.startSize = {size * 0.08f, size * 0.15f};
    embers.sizeOverLife = Pop();
    return flames;
}

ParticleSystem& Effects::Sparks(Node& node, float size, Color color) {
    auto& sparks = Stream(node, Sprite::Streak, 45, color);
    sparks.space = ParticleSpace::World;
    sparks.shape = ParticleShape::Cone(45);
    sparks.startSpeed = {size * 3, size * 6};
    // Grows with the size as the speed does, so that the sparks' arcs keep their shape.
    sparks.gravity = size * 12;
    sparks.startLifetime = {0.2, 0.45};
    sparks.startSize = {size * 0.06f, size * 0.11f};
    sparks.facing = ParticleFacing::Stretched;
    sparks.stretch = 0.08f;
    sparks.colorOverLife = Fade(0, 0.6f);
    return sparks;
}

ParticleSystem& Effects::SpeedLines(Node& node, float size, Color color) {
    auto& lines = Stream(node, Sprite::Streak, 40, color.WithAlpha(color.a * 0.8f));
    // The ring leaves the middle free, and the lines rush backwards past whatever is there.
    lines.shape = ParticleShape::Ring(size, 90).Toward(Vec3::Back);
    lines.startSpeed = {size * 6, size * 9};
    lines.startLifetime = {0.25, 0.4};
    lines.startSize = {size * 0.04f, size * 0.08f};
    lines.facing = ParticleFacing::Stretched;
    lines.stretch = 0.16f;
    lines.colorOverLife = Fade(0.3f, 0.6f);
    return lines;
}

ParticleSystem& Effects::DustTrail(Node& node, float size, Color color) {
    auto& dust = Stream(node, Sprite::Puff, 0, color);
    dust.space = ParticleSpace::World;
    // Since the rate over time is 0, dust comes only while the node moves. A size of 0.5 gives 2 /
    // 0.5 = 4 puffs per unit travelled; the size must be above 0, as it divides.
    dust.rateOverDistance = 2 / size;
    dust.shape = ParticleShape::Dome(size * 0.4f);
    dust.startSpeed = {size * 0.5f, size * 1.5f};
    dust.startLifetime = {0.4, 0.65};
    dust.startSize = {size * 0.8f, size * 1.4f};
    dust.startRotation = {-35, 35};
    dust.sizeOverLife = Pop();
    dust.cameraOffset = size * 0.5f;
    return dust;
}

ParticleSystem& Effects::Glow(Node& node, float size, Color color) {
    auto& glow = Lasting(node, Sprite::Glow, size * 1.3f, color, 1.6f);
    // Begins and ends at 0.88, so that the change from one particle to the next does not show.
    glow.sizeOverLife = {{0, 0.88}, {0.5, 1.05}, {1, 0.88}};
    return glow;
}

ParticleSystem& Effects::Rays(Node& node, float size, Color color) {
    /// The sprite looks the same after a twelfth of a turn.
    constexpr float BeamDegrees = 30, Period = 1.5f;
    auto& rays = Lasting(node, Sprite::Rays, size, color, Period);
    // 30 degrees in 1.5 seconds make 20 a second. Each particle ends exactly one beam further on,
    // where it looks like the fresh one that replaces it, so the spin and the lifetime must share
    // the same Period.
    rays.spin = -BeamDegrees / Period;
    return rays;
}

TrailRenderer& Effects::Trail(Node& node, float width, Color color, float seconds) {
    auto& trail = node.Add<TrailRenderer>();
    trail.SetMaterial(ParticleSprites::MaterialOf(Sprite::Ribbon));
    trail.width = width;
    trail.time = seconds;
    // A tenth of the width keeps curves smooth without needless points: a trail 0.5 wide gets one
    // every 0.05 units at most.
    trail.minVertexDistance = width * 0.1f;
    trail.colorOverLength = {{{0, color}, {1, color.WithAlpha(0)}}};
    return trail;
}
