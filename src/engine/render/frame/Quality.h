#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/frame/ShadowFit.h"

/// What a quality level stands for.
struct Quality {
    int samples;
    bool mayFilterEdges;  ///< In place of multisampling, on a software renderer.
    ShadowDetail shadows;
};

inline constexpr std::array<Quality, Graphics::QualityLevelCount> QualityLevels{{
    {0, false, {1024, 480}},
    {4, true, {1024, 660}},
    {4, false, {2048, 1100}},
}};
