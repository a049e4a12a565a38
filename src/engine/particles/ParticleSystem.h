#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Emits and draws particles, in the world or in a canvas. Its settings are its own fields, and its sprite is the
/// main texture of its material. It has a random stream of its own, so effects never change the game.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    /// Starts emission from the beginning, unless it is running; particles in the air stay. The first are born at the
    /// end of the step, so the node may still be placed and the settings changed.
    void Play(bool withChildren = true);
    /// Ends emission and lets the particles live out.
    void Stop(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);
    /// Removes the particles and plays from the beginning.
    void Restart(bool withChildren = true);
    /// Gives birth here and now, playing or not.
    void Emit(int count);
    /// Steps by hand.
    void Simulate(float seconds);

    /// True from `Play` until emission has ended.
    bool IsPlaying() const { return playing; }
    /// True while it plays or has particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return int(particles.size()); }
    /// In the world. The oldest particle comes first.
    Vec3 ParticlePosition(int index) const;

    /// Keeps a ready-made effect for `Play` and `Emit`: it neither starts by itself nor destroys its node.
    ParticleSystem& OnDemand();
    /// Changes this system and all below it, inactive ones included.
    ParticleSystem& ForEach(const std::function<void(ParticleSystem&)>& change);

    /// Drawn in place of sprites, each particle with one of the materials and in that material's colour.
    MeshPtr mesh;

    void Submit(DrawList& list) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Apply(bool withChildren, const std::function<void(ParticleSystem&)>& change);
    void Age(float seconds);
    void RunEmission(float seconds);
    void EmitBursts(float from, float to);
    void EmitSteadily(float seconds, Vec3 travel);
    /// `lag` is how far behind the node's present place, in the world, the particle was born.
    void Spawn(float age, Vec3 lag, Vec2 spread);
    /// From the space the particles live in.
    Affine ParticlesToWorld() const;

    std::vector<Particle> particles;
    Rng rng;
    DVec3 anchor;  ///< World-space particles are kept relative to this, to stay precise far from the origin.
    std::optional<DVec3> lastPosition;
    float time = 0;  ///< Into the present run; negative during the start delay.
    float owed = 0;  ///< The fraction of a particle that steady emission has gathered.
    bool playing = false;
    bool starting = false;
    bool hasRun = false;
};
