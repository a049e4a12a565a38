#pragma once

#include "engine/render/frame/Pass.h"

/// How finely shadows are drawn.
struct ShadowDetail {
    int mapSize;         ///< The side of the shadow map, in texels.
    float texelsAcross;  ///< The side of a square with as many texels as a view should use.
};

/// The part of the world that the shadow map covers in one pass.
struct ShadowFit {
    float texelSize = 0;  ///< In world units.
    int width = 0;        ///< The texels in use, from the map's corner.
    int height = 0;
    Mat4 eyeToClip;
    Mat4 eyeToMap;  ///< To texture coordinates and biased depth.
    std::vector<const DrawItem*> casters;
};

/// Covers what the camera sees of the receivers; nothing when no shadow can show. So that edges do not crawl, the
/// texels lie on a grid fixed in the world and keep their last size while it is good enough.
std::optional<ShadowFit> FitShadows(const Pass& pass, ShadowDetail detail, float lastTexelSize);
