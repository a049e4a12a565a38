/*
 * Sets the emission flag on one particle system and, on request, on those its `ForEach` visits.
 */
#include "game/core/utilities/ParticleSystemUtility.h"

#include "engine/particles/ParticleSystem.h"

void ParticleSystemUtility::SetEmission(ParticleSystem& system, bool enabled, bool includeChild) {
    system.emission = enabled;
    if (includeChild) system.ForEach([enabled](ParticleSystem& each) { each.emission = enabled; });
}
