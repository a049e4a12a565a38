#pragma once

#include "engine/render/Texture.h"

/// Shared textures that repeat without a seam.
namespace Textures {

/// A square repeating texture, painted off the main thread by a pure function of uv.
TexturePtr Pattern(int size, std::function<Color(Vec2)> colorAt);

/// Nearly white, to be multiplied by the wood's colour.
TexturePtr WoodGrain();
TexturePtr SalmonStripes();
/// Nearly white, to be multiplied by the rice's colour.
TexturePtr RiceGrains();

}  // namespace Textures
