#pragma once

#include <span>

#include "engine/particles/ParticleSystem.h"

/// Turns particles into geometry. `toWorld` is from the space they live in.
namespace ParticleDrawing {

void AddSprites(DrawList& list, const ParticleSystem& system, std::span<const Particle> particles,
                const Affine& toWorld);
void AddMeshes(DrawList& list, const ParticleSystem& system, std::span<const Particle> particles,
               const Affine& toWorld);

/// The one factor by which a transform scales particles. Depth is left out, because the interface flattens it.
float EvenScale(const Affine& transform);

}  // namespace ParticleDrawing
