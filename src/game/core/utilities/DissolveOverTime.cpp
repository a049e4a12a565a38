/*
 * Feeds the sine of the running time to the material; at speed 0.5 a full swing takes about 12.6
 * seconds.
 */
#include "game/core/utilities/DissolveOverTime.h"

#include "engine/render/MeshRenderer.h"

void DissolveOverTime::OnStart() {
    meshRenderer = Self().Require<MeshRenderer>();
}

void DissolveOverTime::OnUpdate() {
    meshRenderer->OwnMaterial().SetFloat("_Cutoff", std::sin(t * speed));
    t += Time::Delta();
}
