#pragma once

class ParticleSystem;

namespace ParticleSystemUtility {

/// Switches the birth of particles on or off; with `includeChild` also for the systems below it.
void SetEmission(ParticleSystem& system, bool enabled, bool includeChild);

}  // namespace ParticleSystemUtility
