/*
 * Breaks styled characters into lines, shrinks them until they fit a box, and draws them as
 * textured quads. The constructor parses once and then sets the whole text again at each smaller
 * size, so pens and total size belong to the final font size. Pens are relative to the text's
 * alignment point and top, which lets Draw place one layout in different boxes. Drawing runs over
 * the glyphs once for each coat, from back to front.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/QuadBatch.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace {

constexpr float ShrinkStep = 0.95f;
// Keeps rounding from shrinking or wrapping a text whose box is exactly its size.
constexpr float FitTolerance = 0.01f;

using Characters = std::span<const StyledCharacter>;

/// From one character's pen to the next one's, for a font size of 1.
float Stride(Characters characters, size_t index, const TextStyle& style) {
    const StyledCharacter& character = characters[index];
    const float kerning = index + 1 < characters.size() ? Font::Kerning(character.code, characters[index + 1].code) : 0;
    return (Font::Advance(character.code) + kerning + style.weight) * character.scale;
}

/// How many characters go on the next line. It ends before a space or a new line; words are never split.
size_t LineLength(Characters characters, float room, const TextStyle& style) {
    // Zero means that no space has been met, so a first word wider than the room runs on to the
    // next space.
    size_t lastSpace = 0;
    float width = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].code == '\n') return i;
        width += Stride(characters, i, style);
        // A space cannot overflow the line itself. With strides of 1 and room for 4, "ab cd"
        // passes the limit at "d" and breaks at index 2.
        if (characters[i].code == ' ') {
            lastSpace = i;
        } else if (width > room && lastSpace > 0) {
            return lastSpace;
        }
    }
    return characters.size();
}

}  // namespace

/// One pass over all glyphs: the shadow, the outline or the face.
struct TextLayout::Coat {
    Vec2 origin;
    float grow;
    Color color;
    bool isFace;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : style(style), fontSize(style.size) {
    const std::vector<StyledCharacter> characters = RichText::Parse(text, style.size);
    const float smallest = style.size * Math::Clamp(style.shrinkTo, 0.1f, 1);
    box += Vec2(FitTolerance, FitTolerance);
    while (true) {
        Set(characters, style.wrap ? box.x : Math::Infinity);
        // The blank part of one line may stick out of the box: at size 48 a single line is 57.6
        // high but fits in 48.
        const float leading = (Font::LineHeight - 1) * fontSize;
        // At the smallest size the text is accepted even if it is still too large.
        if (fontSize <= smallest || (size.x <= box.x && size.y - leading <= box.y)) break;
        // From 48 with a least share of 0.6 the sizes run 48, 45.6, 43.32 and so on, and end at
        // exactly 28.8.
        fontSize = Math::Max(fontSize * ShrinkStep, smallest);
    }
}

// Clears the earlier attempt first, because the constructor calls this once for each size it
// tries.
void TextLayout::Set(const std::vector<StyledCharacter>& characters, float width) {
    glyphs.clear();
    size = {};
    lineCount = 0;
    for (Characters rest = characters; !rest.empty();) {
        const size_t length = LineLength(rest, width / fontSize, style);
        AddLine(rest.first(length));
        // Skips the space or new line at which the line ended. Two new lines in a row give an
        // empty line between them, but one at the very end adds none.
        rest = rest.subspan(std::min(length + 1, rest.size()));
    }
}

void TextLayout::AddLine(Characters line) {
    const size_t first = glyphs.size();
    float width = 0;
    // An empty line has no character to take its height from, so it gets the label's own scale.
    float scale = line.empty() ? 1 : 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i].code != ' ') glyphs.push_back({line[i], {width, 0}});
        width += Stride(line, i, style) * fontSize;
        scale = Math::Max(scale, line[i].scale);
    }
    // Capitals and digits stand in the middle of the line, which is what looks centred on a button.
    const float height = Font::LineHeight * style.lineSpacing * scale * fontSize;
    // At size 48 the line is 57.6 high and capitals 33.6, so the first baseline lies 45.6 below
    // the top, with 12 free above the capitals and 12 beneath them.
    const float baseline = -size.y - (height + Font::CapHeight * scale * fontSize) / 2;
    // Only now is the line's full width known, so the pens are shifted here: by half of it when
    // centred, by all of it when aligned right.
    for (Glyph& glyph : std::span(glyphs).subspan(first)) glyph.pen += Vec2(-width * style.align.x, baseline);
    size = {Math::Max(size.x, width), size.y + height};
    ++lineCount;
}

void TextLayout::Draw(DrawList& list, const Rect& box, Color color, float density) const {
    // Moves from the alignment point up to the top of the text: for a height of 57.6 centred in
    // the box, 28.8 above the middle.
    const Vec2 origin = box.At(style.align) + Vec2(0, size.y * (1 - style.align.y));
    // Carries the text's alpha to shadow and outline, so all coats fade together.
    const Color fade = Color::White.WithAlpha(color.a);
    const float rim = style.weight + style.outline;
    if (style.shadow != Vec2::Zero) {
        DrawCoat(list, {origin + style.shadow * fontSize, rim, style.shadowColor * fade, false}, density);
    }
    if (style.outline > 0) DrawCoat(list, {origin, rim, style.outlineColor * fade, false}, density);
    DrawCoat(list, {origin, style.weight, color, true}, density);
}

void TextLayout::DrawCoat(DrawList& list, const Coat& coat, float density) const {
    QuadBatch batch(list);
    for (const auto& [character, pen] : glyphs) {
        const float glyphSize = fontSize * character.scale;
        // Density affects only the size painted in the atlas; the quad is measured in layout
        // units.
        const AtlasGlyph glyph = GlyphAtlas::Find(character.code, glyphSize * density, coat.grow);
        if (!glyph.page) continue;
        // A character's own colour applies to the face alone, and still takes the coat's alpha.
        const bool ownColor = coat.isFace && character.color;
        const Vec2 at = coat.origin + pen;
        batch.Use(glyph.page, ownColor ? *character.color * Color::White.WithAlpha(coat.color.a) : coat.color);
        batch.AddQuad({at + glyph.bounds.min * glyphSize, at + glyph.bounds.max * glyphSize}, glyph.uv);
    }
}
