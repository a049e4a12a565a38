/*
 * Draws level and slosh through a material of its own. Until `SetMaterial` supplies the renderer,
 * updates only keep track of the position. After that, movement along x and z sets the size of two
 * waves, and one shared sine swings both.
 */
#include "game/kitchen/fill/LiquidSimulation.h"

#include "engine/render/MeshRenderer.h"

namespace {

constexpr float LeastSloshingFill = 0.2f;
constexpr float LeastMovement = 0.01f;
constexpr float CalmingRate = 0.4f;

float FollowMovement(float wave, float movement) {
    // Nearly still liquid calms at 0.4 of the usual rate, so it goes on sloshing for a while after
    // a stop.
    const float rate = std::abs(movement) < LeastMovement ? CalmingRate : 1;
    return Math::Lerp(wave, std::abs(movement), Time::Delta() * rate);
}

}  // namespace

void LiquidSimulation::SetFillAmount(float amount) {
    fillAmount = amount;
    // An amount set before there is a material reaches no shader, and `SetMaterial` then replaces
    // it with 1.
    if (mr) mr->OwnMaterial().SetFloat("_FillAmount", fullFillAmount * amount);
}

void LiquidSimulation::SetMaterial(const Material& material) {
    mr = Self().Require<MeshRenderer>();
    mr->SetMaterial(material.Clone());
    SetFillAmount(1);
}

void LiquidSimulation::OnUpdate() {
    // Below a fifth full, movement counts as none, so waves already running fade out instead of
    // stopping dead.
    if (mr) Simulate(fillAmount < LeastSloshingFill ? Vec3::Zero : Self().Position() - prewPos);
    prewPos = Self().Position();
}

void LiquidSimulation::Simulate(Vec3 deltaPosition) {
    // Wrapped at a full turn, where the sine repeats, to keep the float small. At a speed of 8 a
    // swing takes about 0.79 seconds.
    alpha = Math::Repeat(alpha + speed * Time::Delta(), Math::Tau);
    liquidWave.x = FollowMovement(liquidWave.x, deltaPosition.x);
    liquidWave.z = FollowMovement(liquidWave.z, deltaPosition.z);
    Material& material = mr->OwnMaterial();
    material.SetFloat("_WobbleX", std::sin(alpha) * liquidWave.x);
    material.SetFloat("_WobbleZ", std::sin(alpha) * liquidWave.z);
}
