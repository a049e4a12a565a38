/*
 * Drives the fill and wobble of a jar's liquid through its material, doing nothing without a
 * renderer.
 */
#include "game/toppings/sauce/SauceFluid.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/utilities/MathfUtility.h"

void SauceFluid::OnCreate() {
    fluid = Self().Get<MeshRenderer>();
}

void SauceFluid::SetFluidAmount(float n) {
    // With minFill 0.2 and maxFill 0.8, an amount of 0.25 becomes 0.35.
    if (fluid) fluid->OwnMaterial().SetFloat("_FillAmount", MathfUtility::Remap(n, 0, 1, minFill, maxFill));
}

void SauceFluid::SetFluidWobble(Vec3 veloctiy, bool isWobble) {
    if (!fluid) return;
    // Zeros are still written below, which clears an earlier lean.
    const Vec3 wobble = isWobble ? veloctiy * speedWobble : Vec3::Zero;
    fluid->OwnMaterial().SetFloat("_WobbleX", wobble.x);
    fluid->OwnMaterial().SetFloat("_WobbleZ", wobble.z);
}
