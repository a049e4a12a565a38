#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

class DrawList;

/// Rich text set in a box. Setting needs neither nodes nor a display.
class TextLayout {
public:
    TextLayout() = default;
    /// Either side of `box` may be infinite.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The width of the longest line, and the height of all lines.
    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }
    /// After shrinking to fit.
    float FontSize() const { return fontSize; }

    /// Draws it aligned in `box`. `density` is device pixels for each unit.
    void Draw(DrawList& list, const Rect& box, Color color, float density) const;

private:
    struct Glyph {
        StyledCharacter character;
        Vec2 pen;  ///< x from the line's alignment point, y from the top of the text.
    };
    struct Coat;

    void Set(const std::vector<StyledCharacter>& characters, float width);
    void AddLine(std::span<const StyledCharacter> line);
    void DrawCoat(DrawList& list, const Coat& coat, float density) const;

    TextStyle style;
    std::vector<Glyph> glyphs;
    Vec2 size;
    float fontSize = 0;
    int lineCount = 0;
};
