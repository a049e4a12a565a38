#pragma once

#include "engine/Core.h"

class MeshRenderer;

/// The liquid that shows inside a jar, drawn by the renderer on the same node.
class SauceFluid : public Component {
public:
    /// From 0, empty, to 1, full.
    void SetFluidAmount(float n);
    void SetFluidWobble(Vec3 veloctiy, bool isWobble);

    float speedWobble = 0.03f;
    /// What the shader is told for an empty jar and for a full one.
    float minFill = 0;
    float maxFill = 1;

private:
    void OnCreate() override;

    Ref<MeshRenderer> fluid;
};
