#pragma once

#include <vector>

#include "engine/math/Vec2.h"

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    Vec2 topLeft;  ///< From the pen on the baseline, in pixels, y up.
    std::vector<unsigned char> coverage;
};

/// The game's one typeface, Quicksand Bold. Lengths are for a font size of 1. Throws when the font is not installed.
namespace Font {

constexpr float CapHeight = 0.7f;
constexpr float LineHeight = 1.2f;

const char* File();

/// How far the pen moves over a character.
float Advance(char32_t character);
/// The correction of the gap between two characters.
float Kerning(char32_t left, char32_t right);
/// The character at a size in pixels, grown all round by `grow` pixels.
GlyphBitmap Rasterize(char32_t character, int pixelSize, float grow);

}  // namespace Font
