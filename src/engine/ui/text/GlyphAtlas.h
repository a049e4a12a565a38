#pragma once

#include <memory>

#include "engine/math/Rect.h"

class Texture;

/// A white glyph on a page of the atlas.
struct AtlasGlyph {
    std::shared_ptr<Texture> page;  ///< Null for a character that shows nothing.
    Rect bounds;                    ///< From the pen on the baseline, for a font size of 1.
    Rect uv;
};

/// Glyphs painted on demand into shared textures, of which only the newest few are kept.
namespace GlyphAtlas {

/// The character for showing at `pixelSize` device pixels, grown all round by `grow` times the font size.
AtlasGlyph Find(char32_t character, float pixelSize, float grow);

}  // namespace GlyphAtlas
