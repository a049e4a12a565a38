/*
 * Starts the particle systems that the other effects are made from and supplies the curves they
 * share. Burst and Stream each put a new system on the node with the sprite's material and a
 * colour, then differ in how it emits. Both return the system, so that the caller can shape it
 * further.
 */
#include "content/kit/Effects.h"

#include "engine/scene/Node.h"

namespace {

ParticleSystem& AddSystem(Node& node, ParticleSprite sprite, Color color) {
    auto& system = node.Add<ParticleSystem>();
    system.SetMaterial(ParticleSprites::MaterialOf(sprite));
    system.startColor = color;
    return system;
}

}  // namespace

ParticleSystem& Effects::Burst(Node& node, ParticleSprite sprite, int count, Color color) {
    /// Short, so that the system can soon be played again.
    constexpr float BurstSeconds = 0.1f;
    ParticleSystem& system = AddSystem(node, sprite, color);
    system.duration = BurstSeconds;
    system.bursts = {{0, count}};
    system.destroyWhenDone = true;
    return system;
}

ParticleSystem& Effects::Stream(Node& node, ParticleSprite sprite, float rate, Color color) {
    ParticleSystem& system = AddSystem(node, sprite, color);
    system.loop = true;
    system.rate = rate;
    return system;
}

// Clears destroyWhenDone, which Burst sets, because a system that loops has to outlive its first
// round.
ParticleSystem& Effects::Repeat(ParticleSystem& effect, float seconds) {
    return effect.ForEach([seconds](ParticleSystem& system) {
        system.loop = true;
        system.duration = seconds;
        system.destroyWhenDone = false;
    });
}

// The keys are in order only while inUntil is not above outFrom and both lie from 0 to 1.
Gradient Effects::Fade(float inUntil, float outFrom) {
    const Color clear = Color::White.WithAlpha(0);
    return {{{0, clear}, {inUntil, Color::White}, {outFrom, Color::White}, {1, clear}}};
}

Curve Effects::Pop() {
    return {{0, 0.2}, {0.14, 1.15}, {0.3, 1}, {0.65, 0.9}, {1, 0}};
}
