#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/frame/ShadowFit.h"

/// What a quality level stands for.
struct Quality {
    int samples;
    ShadowDetail shadows;
    int shadowFilter;    ///< The shader's SHADOWED switch: 1, 2 and 3 are one, four and eight taps.
    float filterRadius;  ///< In shadow texels.
};

inline constexpr std::array<Quality, Graphics::QualityLevelCount> QualityLevels{{
    {0, {1024, 640}, 1, 0},
    {4, {1024, 640}, 2, 1},
    {4, {2048, 1100}, 3, 1.1f},
}};
