#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/frame/ShadowFit.h"

/// What a quality level stands for.
struct Quality {
    int samples;
    bool mayFilterEdges;  ///< In place of multisampling, on a software renderer.
    ShadowDetail shadows;
    int shadowTaps;      ///< In a penumbra: 4 or 8.
    float filterRadius;  ///< In shadow texels.
};

inline constexpr std::array<Quality, Graphics::QualityLevelCount> QualityLevels{{
    {0, false, {1024, 512}, 4, 0.5f},
    {4, true, {1024, 640}, 8, 1.2f},
    {4, false, {2048, 1100}, 8, 1.2f},
}};
