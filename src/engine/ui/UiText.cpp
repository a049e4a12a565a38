/*
 * Lays text out on demand and keeps the result until the text, style or box size differs.
 */
#include "engine/ui/UiText.h"

void UiText::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // Layout compares style and box but not the text, so a new text must drop the kept layout
    // here.
    setting.reset();
    FitWidth(fittedWidthLimit);
}

void UiText::FitWidth(float most) {
    fittedWidthLimit = most;
    // Rounded up so that the box is not narrower than its text: 41.2 becomes 42, or 30 under a
    // limit of 30.
    if (most > 0) Box().SetSize({Math::Min(std::ceil(PreferredSize().x), most), Box().Size().y});
}

Vec2 UiText::PreferredSize() const {
    return TextLayout(text, style, {Math::Infinity, Math::Infinity}).Size();
}

const TextLayout& UiText::Layout() const {
    const Vec2 box = Box().Size();
    if (!setting || setting->box != box || setting->style != style) setting = {style, box, {text, style, box}};
    return setting->layout;
}

void UiText::Draw(DrawList& list, Color color, float density) const {
    Layout().Draw(list, Box().LocalRect(), color, density);
}
