#pragma once

#include "content/kit/Palette.h"
#include "engine/render/Material.h"

/// Shared materials for shapes, which carry their own colours and gloss. Never change one: `Clone` it, or use the
/// renderer's `OwnMaterial`.
namespace Materials {

/// The usual one: shows the shape as painted.
MaterialPtr Painted();
/// Lit from within, for lanterns, paper windows and screens.
MaterialPtr Glowing();
/// See-through, for glass, ice and bubbles.
MaterialPtr Glass();
/// Takes no light; a vertex's alpha is its opacity. For beams, steam and soft shadows.
MaterialPtr Veil();
/// Wood grain along u over the shape's own colour. Needs uvs (`BoxUv`, `PlanarUv`); a tile is four planks wide.
MaterialPtr Wood();
/// Salmon flesh, for a white shape with uvs. A tile holds four lines of fat, across u.
MaterialPtr Salmon();
/// Packed grains over the shape's own colour, for wide beds of rice. Needs uvs; a tile is eight grains across.
MaterialPtr Rice();

}  // namespace Materials
