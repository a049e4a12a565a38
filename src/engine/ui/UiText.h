#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

/// Rich text (see `RichText`) in the colour of its tint, wrapped and shrunk to fit its rectangle.
class UiText : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    /// Keeps the rectangle as wide as the text, up to `most`: for a text in a row. 0 ends that.
    void FitWidth(float most = Math::Infinity);

    /// The size of the text as it is shown.
    Vec2 RenderedSize() const { return Layout().Size(); }
    /// Its size if nothing confined it.
    Vec2 PreferredSize() const;
    const TextLayout& Layout() const;

    void Draw(DrawList& list, Color color, float density) const override;

    TextStyle style;

private:
    struct Setting {
        TextStyle style;
        Vec2 box;
        TextLayout layout;
    };

    std::string text;
    float fittedWidthLimit = 0;
    mutable std::optional<Setting> setting;
};
