/*
 * Drives a material value with a sine wave, shifted and halved from -1..1 to 0..1.
 */
#include "game/core/utilities/SnowOverTime.h"

#include "engine/render/MeshRenderer.h"

void SnowOverTime::OnStart() {
    constexpr float troughOfSine = 4.71f;
    meshRenderer = Self().Require<MeshRenderer>();
    // Sine is about -1 at 4.71, so the division makes the first `totalTime * speed` land there.
    totalTime = 1 / speed * troughOfSine;
}

void SnowOverTime::OnUpdate() {
    meshRenderer->OwnMaterial().SetFloat("_SnowAmount", (std::sin(totalTime * speed) + 1) * 0.5f);
    totalTime += Time::Delta();
}
