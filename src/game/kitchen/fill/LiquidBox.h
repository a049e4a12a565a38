#pragma once

#include "game/kitchen/fill/Filler.h"

/// A square column of liquid, drawn by its node's mesh renderer, whose surface shakes when it is moved.
class LiquidBox : public Filler {
public:
    enum class UVFacing { ToFace, Left, Up };

    void SetFillAmount(float amount) override;
    void SetShakingAmount(float amount) override;
    void Populate() { SetFillAmount(1); }

    float totalheight = 1;
    /// Half the side.
    float sideLength = 1;
    /// Strips in each wall, and cells along each side of the top.
    int resolution = 4;
    float noiseTextureScale = 1;
    float noiseTextureFlowSpeed = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    float height = 0;
    Vec3 prewPos;
    float currentShaking = 0;
};
