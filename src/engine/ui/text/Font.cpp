/*
 * Reads one font file through FreeType and answers for single characters. Advances and kerning are
 * shares of the em, to be multiplied by a font size, while Rasterize gives coverage in pixels,
 * grown by an outline if asked. The library, face and stroker sit in one Typeface, made at first
 * use and kept until the program ends. Calls share its glyph slot, pixel size and cache, so they
 * must come from one thread at a time.
 */
#include "engine/ui/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
// FreeType counts outlines in 64ths of a pixel: a grow of 1.5 becomes a radius of 96.
constexpr float SubpixelsPerPixel = 64;

struct Typeface {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;

    Typeface() {
        if (FT_Init_FreeType(&library) || FT_New_Face(library, FontFile, 0, &face) ||
            FT_Stroker_New(library, &stroker)) {
            // A constructor that throws gets no destructor call, so what was opened is released
            // here. This also closes the face, if there is one.
            FT_Done_FreeType(library);
            throw std::runtime_error(fmt::format("Cannot read the font {}: install fonts-quicksand", FontFile));
        }
    }

    ~Typeface() {
        // The stroker must go before the library that it was made from; the face goes with the
        // library.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Typeface& Quicksand() {
    static Typeface typeface;
    return typeface;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), Vec2(glyph.left, glyph.top), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // The pitch is the step from row to row and may exceed the width, so rows are copied one
        // by one to leave the padding out.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace

const char* Font::File() {
    return FontFile;
}

float Font::Advance(char32_t character) {
    Typeface& typeface = Quicksand();
    // A character that fails to load stays in the map with 0, so it is not tried again.
    const auto [entry, isNew] = typeface.advances.try_emplace(character, 0.f);
    if (isNew && FT_Load_Char(typeface.face, character, FT_LOAD_NO_SCALE) == 0) {
        // An advance of 600 in an em of 1000 units is kept as 0.6, which makes 12 at a size of 20.
        entry->second = float(typeface.face->glyph->advance.x) / typeface.face->units_per_EM;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const FT_Face face = Quicksand().face;
    if (!FT_HAS_KERNING(face)) return 0;
    // Starts at zero, so a pair that cannot be looked up has no kerning.
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
    return float(kerning.x) / face->units_per_EM;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize, float grow) {
    Typeface& typeface = Quicksand();
    FT_Glyph glyph = nullptr;
    // The order matters: the size applies to the load that follows, and FT_Get_Glyph copies the
    // result out of the shared slot. The stroker needs an outline, so embedded bitmaps are
    // refused.
    if (FT_Set_Pixel_Sizes(typeface.face, 0, pixelSize) ||
        FT_Load_Char(typeface.face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(typeface.face->glyph, &glyph)) {
        return {};
    }
    if (grow > 0) {
        FT_Stroker_Set(typeface.stroker, FT_Fixed(grow * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, which is the whole shape made larger, and
        // frees the old one.
        FT_Glyph_StrokeBorder(&glyph, typeface.stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphBitmap bitmap;
    // Success swaps the outline for a bitmap glyph and failure leaves it as it was, so the one
    // release below fits both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}
