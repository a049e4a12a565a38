/*
 * Builds every kind of text, from plain labels to boards that stand in the scene. All of them go
 * through Label, which sets the size limits; Title adds the outline, and Caption picks one of the
 * two to suit a tone. Ribbon, Tag, Badge and Counter first make a background, read its height and
 * scale the text to it, so their places need a real height.
 */
#include "content/kit/ui/Labels.h"

#include "content/kit/ui/Layouts.h"
#include "content/kit/ui/Pictures.h"
#include "engine/ui/WorldCanvas.h"

namespace {

UiText& OneLine(UiText& text) {
    text.style.wrap = false;
    return text;
}

}  // namespace

UiText& Ui::Label(AnyNode parent, const Place& place, std::string text, float size, Color color) {
    auto& label = Group(parent, "Text", place).Add<UiText>();
    label.style.size = Math::Max(size, SmallestText);
    // The limit is a share of the text's own size: at 48 it is 34 / 48, about 0.71. A size below
    // 34 is raised to 34, which gives 1, so such a text cannot shrink.
    label.style.shrinkTo = SmallestText / label.style.size;
    label.SetTint(color);
    label.SetText(std::move(text));
    return label;
}

UiText& Ui::Title(AnyNode parent, const Place& place, std::string text, float size, Color color, Color outline) {
    UiText& title = Label(parent, place, std::move(text), size, color);
    title.style.weight = 0.02f;
    title.style.outline = 0.085f;
    title.style.shadow = {0, -0.06};
    title.style.outlineColor = title.style.shadowColor = outline;
    return title;
}

UiText& Ui::Caption(AnyNode parent, const Place& place, std::string text, float size, Tone tone) {
    // A tone whose ink is not white is written plainly. White ink gets an outline from the tone's
    // own dark edge, thinner than Title's.
    if (tone.Ink() != Color::White) return Label(parent, place, std::move(text), size, tone.Ink());
    UiText& caption = Title(parent, place, std::move(text), size, Color::White, tone.lip.Darker(0.12f));
    caption.style.outline = 0.055f;
    caption.style.shadow = {0, -0.045};
    return caption;
}

UiText& Ui::Ribbon(AnyNode parent, const Place& place, std::string text, Tone tone) {
    UiImage& ribbon = Picture(parent, place, UiSkin::Ribbon(tone));
    ribbon.Self().name = "Ribbon";
    const float height = ribbon.Box().Size().y;
    // Keeps the text off the ribbon's ends: at a height of 170 each side loses 93.5.
    const Insets band = Insets(0.55f * height, 0.26f * height, 0.55f * height, 0.04f * height);
    return OneLine(Caption(ribbon, Fill(band), std::move(text), 0.44f * height, tone));
}

UiText& Ui::Tag(AnyNode parent, const Place& place, std::string text, Tone tone) {
    UiImage& tag = Picture(parent, place, UiSkin::Panel(tone, 40));
    tag.Self().name = "Tag";
    return OneLine(Caption(tag, Fill({24, 14, 24, 0}), std::move(text), 0.5f * tag.Box().Size().y, tone));
}

UiText& Ui::Badge(AnyNode parent, const Place& place, std::string text, Tone tone) {
    constexpr float Rim = 6;
    UiImage& rim = Patch(parent, place, Color::White);
    rim.Self().name = "Badge";
    const float height = rim.Box().Size().y;
    // Taking the rim off the radius as well keeps both outlines concentric: a badge 60 high has 30
    // outside and 24 inside.
    Patch(rim, Fill(Rim), tone.face, height / 2 - Rim);
    return OneLine(Label(rim, Fill({2 * Rim, 0}), std::move(text), 0.6f * height, tone.Ink()));
}

UiText& Ui::Counter(AnyNode parent, const Place& place, std::string_view icon, std::string text) {
    UiImage& pill = DarkPill(parent, place);
    pill.Self().name = "Counter";
    const float height = pill.Box().Size().y;
    // At 1.28 times the height the icon stands out above and below the pill. The text starts 1.02
    // heights in to leave it room.
    Picture(pill, At(Anchor::Left, {0.36f * height, 0}, 1.28f * height), icon).Self().name = "Icon";
    return OneLine(Label(pill, Fill({1.02f * height, 0, 0.3f * height, 0}), std::move(text), 0.64f * height, {}));
}

UiText& Ui::Amount(AnyNode parent, const Place& place, std::string_view icon, std::string text) {
    constexpr float Gap = 12;
    RowLayout& row = Row(parent, "Amount", place, Gap);
    const Vec2 size = row.Box().Size();
    Picture(row, Sized(size.y), icon).Self().name = "Icon";
    UiText& figure = OneLine(Title(row, Sized(size.y), std::move(text), 0.74f * size.y));
    // A place of 300x60 leaves 300 - 60 - 12 = 228 for the figure. When the width has no room
    // beyond the icon, as with 0, the figure may grow without limit.
    figure.FitWidth(size.x > size.y + Gap ? size.x - size.y - Gap : Math::Infinity);
    return figure;
}

UiText& Ui::WorldTitle(Node& parent, Vec3 position, std::string text, float height, Color color) {
    constexpr float FontSize = 80;
    constexpr Vec2 Size{1000, 240};
    // Chosen so that 80 pixels of font measure `height` in the world: for a height of 0.5 the
    // board is 0.5 * 1000 / 80 = 6.25 units wide, or 0.00625 per pixel.
    Node& board = WorldBoard(parent, "World Title", position, Size, height * Size.x / FontSize);
    board.Require<WorldCanvas>().faceCamera = true;
    return Title(board, Fill(), std::move(text), FontSize, color);
}

Node& Ui::WorldBoard(Node& parent, std::string name, Vec3 position, Vec2 size, float worldWidth) {
    // One scale serves both axes, so the world height follows from the shape of `size`: 1000x240
    // at 6.25 wide is 1.5 high. The width in pixels must not be 0.
    Node& board = parent.AddChild(std::move(name), position).SetLocalScale(worldWidth / size.x);
    RectTransform::Of(board).SetSize(size);
    board.Add<WorldCanvas>();
    return board;
}
