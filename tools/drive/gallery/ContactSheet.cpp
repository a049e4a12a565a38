/*
 * Collects pictures with their labels and draws them as a grid on one sheet. `Add` only stores
 * them and widens the common cell size, so the layout is worked out in `Compose`, once the largest
 * picture is known. Text is drawn glyph by glyph from the font's coverage bitmaps.
 */
#include "drive/gallery/ContactSheet.h"

#include "engine/ui/text/Font.h"

namespace {

constexpr int Gap = 8, TitleHeight = 48, LabelHeight = 30;
constexpr int TallestSheet = 1900;
const Color Paper = Color::Hex(0xFFF8EC), Ink = Color::Hex(0x3A2A26);

Image InkedGlyph(const GlyphBitmap& glyph) {
    Image image(glyph.width, glyph.height, Ink);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i].a = glyph.coverage[i];
    return image;
}

/// Writes one line in the middle of a box given from the top left, as large as fits.
void WriteCentred(Image& sheet, const std::string& text, const Rect& box) {
    // The width of the line at size 1, so that dividing the box's width by it gives the largest
    // size that fits across. A short label in a box 30 high gets 30 * 0.66, cut to 19.
    float advance = 0;
    for (const unsigned char character : text) advance += Font::Advance(character);
    if (advance == 0) return;
    const int size = std::max(int(std::min(box.Height() * 0.66f, box.Width() / advance)), 1);
    // Starts half the line's width to the left of the middle and half a capital's height below it,
    // which puts the baseline where capitals look centred.
    Vec2 pen = box.Center() + Vec2(-advance, Font::CapHeight) * float(size) / 2;
    for (const unsigned char character : text) {
        const GlyphBitmap glyph = Font::Rasterize(character, size, 0);
        sheet.Draw(InkedGlyph(glyph), int(std::lround(pen.x + glyph.topLeft.x)), int(pen.y - glyph.topLeft.y));
        pen.x += Font::Advance(character) * float(size);
    }
}

}  // namespace

void ContactSheet::Add(std::string label, Image picture) {
    cellWidth = std::max(cellWidth, picture.width);
    cellHeight = std::max(cellHeight, picture.height);
    cells.push_back({std::move(label), std::move(picture)});
}

bool ContactSheet::IsFull() const {
    // Asks only at the end of a row, so a sheet is not cut off with a gap in it. With cells 280
    // high a row takes 318: after five rows a sixth would reach 48 + 6 * 318 = 1956, past 1900.
    return cells.size() % columns == 0 && TitleHeight + (Rows() + 1) * (cellHeight + LabelHeight + Gap) > TallestSheet;
}

Image ContactSheet::Compose() const {
    const int stepX = cellWidth + Gap, stepY = cellHeight + LabelHeight + Gap;
    // A sheet with fewer pictures than columns is only as wide as those pictures need.
    Image sheet(Gap + std::min(columns, int(cells.size())) * stepX, TitleHeight + Rows() * stepY, Paper);
    WriteCentred(sheet, title, {Vec2(Gap, 0), Vec2(sheet.width - Gap, TitleHeight)});
    for (int index = 0; index < int(cells.size()); ++index) {
        const Cell& cell = cells[index];
        const int left = Gap + index % columns * stepX, top = TitleHeight + index / columns * stepY;
        sheet.Draw(cell.picture, left + (cellWidth - cell.picture.width) / 2,
                   top + (cellHeight - cell.picture.height) / 2);
        const Vec2 labelCorner(left, top + cellHeight);
        WriteCentred(sheet, cell.label, {labelCorner, labelCorner + Vec2(cellWidth, LabelHeight)});
    }
    return sheet;
}
