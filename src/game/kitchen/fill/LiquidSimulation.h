#pragma once

#include "game/kitchen/fill/Filler.h"

class Material;
class MeshRenderer;

/// A liquid whose level and slosh are drawn by its material. It rests until it is given one.
class LiquidSimulation : public Filler {
public:
    void SetFillAmount(float amount) override;
    void SetShakingAmount(float /*amount*/) override {}
    /// Draws with a copy of the material, full.
    void SetMaterial(const Material& material);

    /// Of the slosh, in radians a second.
    float speed = 8;
    /// What the shader is told when full.
    float fullFillAmount = 1;

private:
    void OnStart() override { prewPos = Self().Position(); }
    void OnUpdate() override;
    void Simulate(Vec3 deltaPosition);

    Vec3 prewPos;
    /// Empty until there is a material.
    Ref<MeshRenderer> mr;
    float alpha = 0;
    Vec3 liquidWave;
    float fillAmount = 1;
};
