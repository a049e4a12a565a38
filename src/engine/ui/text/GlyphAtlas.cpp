/*
 * Paints each glyph the first time it is asked for and afterwards answers from a map keyed by
 * character, rounded size and growth. A miss goes through rasterizing, finding room on the current
 * page and writing the coverage into its alpha. Finding room can empty the map, so a glyph is
 * placed before its entry is added. Finished glyphs hold their page by shared pointer, which keeps
 * it alive for whoever still has one.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int PageSide = 512;
constexpr int MostPages = 8;
// Clear texels on each side of a glyph: the inner one lies within its quad, the outer one keeps
// neighbours out of the filtering.
constexpr int Margin = 2;
constexpr float SmallestSize = 8;
constexpr float LargestSize = 256;
constexpr float SizesPerDoubling = 6;
constexpr float GrowStepsPerPixel = 4;

/// Character, pixel size and growth in steps.
using GlyphKey = std::tuple<char32_t, int, int>;

/// Fills pages shelf by shelf, from the top left.
class Atlas {
public:
    const AtlasGlyph& Find(const GlyphKey& key) {
        if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
        const auto [character, size, growSteps] = key;
        AtlasGlyph glyph = Place(Font::Rasterize(character, size, float(growSteps) / GrowStepsPerPixel), float(size));
        // A glyph with no page is stored too, so a character that shows nothing is rasterized
        // once.
        return glyphs.emplace(key, std::move(glyph)).first->second;
    }

private:
    AtlasGlyph Place(const GlyphBitmap& bitmap, float size) {
        const int width = bitmap.width + 2 * Margin;
        const int height = bitmap.height + 2 * Margin;
        if (bitmap.coverage.empty() || width > PageSide || height > PageSide) return {};
        MakeRoom(width, height);
        Paint(bitmap);

        // One clear texel all round lets the edges fade when the quad falls between pixels.
        const Vec2 extent(bitmap.width + 2, bitmap.height + 2);
        const Vec2 low = bitmap.topLeft + Vec2(-1, 1 - extent.y);
        // The cursor counts down from the top of the page, while v counts up from the bottom. A
        // glyph of 10 by 20 at the cursor (0, 0) has an extent of 12 by 22 and starts at texel (1,
        // 489), since 512 - 1 - 22 = 489.
        const Vec2 texel(x + Margin - 1, PageSide - (y + Margin - 1) - extent.y);
        x += width;
        shelfHeight = std::max(shelfHeight, height);
        return {page, {low / size, (low + extent) / size}, {texel / PageSide, (texel + extent) / PageSide}};
    }

    void MakeRoom(int width, int height) {
        if (x + width > PageSide) {
            y += shelfHeight;
            x = shelfHeight = 0;
        }
        // Checked after the shelf may have changed, so the height is measured from the row the
        // glyph will really stand on.
        if (page && y + height <= PageSide) return;
        if (++pageCount > MostPages) {
            // Forgetting the glyphs drops the atlas's hold on the old pages. Those still needed
            // are painted again on request.
            glyphs.clear();
            pageCount = 1;
        }
        // White even where clear, so Paint sets only alpha and blended edges do not darken.
        page = Texture::Create(Image(PageSide, PageSide, Color::White.WithAlpha(0)));
        x = y = shelfHeight = 0;
    }

    void Paint(const GlyphBitmap& bitmap) const {
        Image& image = page->Edit();
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                image.At(x + Margin + column, y + Margin + row).a = bitmap.coverage[row * bitmap.width + column];
            }
        }
    }

    std::map<GlyphKey, AtlasGlyph> glyphs;
    TexturePtr page;
    int pageCount = 0;
    int x = 0, y = 0, shelfHeight = 0;
};

}  // namespace

AtlasGlyph GlyphAtlas::Find(char32_t character, float pixelSize, float grow) {
    static auto& atlas = RunStatic<Atlas>();
    // Rounding the step up favours scaling a glyph down over stretching it. For 50 pixels, log2 is
    // 5.64, times 6 is 33.9, so step 34 gives a size of 51.
    const float step = std::ceil(std::log2(Math::Clamp(pixelSize, SmallestSize, LargestSize)) * SizesPerDoubling);
    const int size = Math::RoundToInt(std::exp2(step / SizesPerDoubling));
    // Growth is kept in quarter pixels: 0.012 at size 51 is 2.4 steps, rounded to 2, or half a
    // pixel.
    return atlas.Find({character, size, Math::RoundToInt(grow * float(size) * GrowStepsPerPixel)});
}
