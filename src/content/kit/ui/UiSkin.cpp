/*
 * Draws the interface's shapes as SVG text and turns that text into sprites. Small helpers write
 * single boxes and outlines, Slab stacks boxes into the raised look, and each shape's function
 * joins such pieces and passes them to Shared, which keeps the sprites by their text. Shapes such
 * as Button and Panel are drawn small, with fixed ends and only Stretch units between them for
 * slicing to pull out.
 */
#include "content/kit/ui/UiSkin.h"

namespace {

/// The width of the part of a shape that stretches.
constexpr float Stretch = 16;
constexpr Color Shadow = UiColor::Ink.WithAlpha(0.22f);

std::string HexOf(Color color) {
    const auto byte = [](float part) { return Math::RoundToInt(Math::Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Fill(Color color) {
    return fmt::format(R"(fill="{}" fill-opacity="{}")", HexOf(color), color.a);
}

std::string Box(Vec2 topLeft, Vec2 size, float radius, Color color) {
    // Half the shorter side is the largest radius that fits, so callers may pass too much:
    // RoundButton's 128 on a face of 116 by 116 becomes 58, which makes a disc.
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", topLeft.x, topLeft.y, size.x,
                       size.y, Math::Min(radius, Math::Min(size.x, size.y) / 2), Fill(color));
}

std::string Path(std::string_view outline, Color color, float rounding = 0) {
    return fmt::format(R"(<path d="{}" {} stroke="{}" stroke-width="{}" stroke-linejoin="round"/>)", outline,
                       Fill(color), HexOf(color), rounding);
}

/// Shadow, lip and face, each a little higher than the one before.
std::string Slab(Vec2 size, float radius, float foot, Tone tone) {
    // The face gives up `foot` of the height, so that the shadow, moved down by as much, ends on
    // the sprite's lower edge. In SVG, y runs downwards.
    const Vec2 face = size - Vec2(0, foot);
    return Box({0, foot}, face, radius, Shadow) + Box({0, foot * 0.66f}, face, radius, tone.lip) +
           Box({}, face, radius, tone.face);
}

Color Highlight(Tone tone) {
    return tone.face.Lighter(0.28f);
}

SpritePtr Shared(Vec2 size, const std::string& body, Insets border = {}) {
    static auto& sprites = RunStatic<std::unordered_map<std::string, SpritePtr>>();
    const std::string svg = fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", size.x, size.y, body);
    // The border is not part of the key. Callers that draw the same text must ask for the same
    // border, since the first one's is kept.
    SpritePtr& sprite = sprites[svg];
    if (!sprite) sprite = Sprite::FromSvg(svg, border);
    return sprite;
}

}  // namespace

Color Tone::Ink() const {
    return face == Cream.face ? UiColor::Ink : Color::White;
}

SpritePtr UiSkin::Button(Tone tone, float height) {
    const float radius = Math::Min(height * 0.33f, 68);
    // A height of 160 gives a radius of 52.8, ends of 57 and a width of 130. The spare 4 keeps the
    // curve out of the part that stretches.
    const float end = std::ceil(radius) + 4;
    const Vec2 size(2 * end + Stretch, height);
    const Vec2 inset(radius * 0.42f, height * 0.06f);
    const std::string highlight = Box(inset, {size.x - 2 * inset.x, height * 0.25f}, radius * 0.5f, Highlight(tone));
    return Shared(size, Slab(size, radius, height * ButtonFoot, tone) + highlight, {end, 0});
}

SpritePtr UiSkin::RoundButton(Tone tone) {
    constexpr float Side = 128;
    const std::string highlight = Path("M27 33 C38 2 90 2 101 33 C84 22 44 22 27 33Z", Highlight(tone), 5);
    return Shared({Side, Side},
                  "<g transform='translate(6 0)'>" + Slab({Side - 12, Side}, Side, 12, tone) + "</g>" + highlight);
}

SpritePtr UiSkin::Panel(Tone tone, float radius) {
    const float foot = std::round(radius * 0.36f);
    const float end = std::ceil(radius) + 4;
    const Vec2 size(2 * end + Stretch, 2 * end + Stretch + foot);
    // At radius 60 the foot is 22 and the ends are 64, so the sprite is 144 by 166. The lower
    // border holds the foot too, which leaves 166 - 64 - 86 = 16 to stretch.
    return Shared(size, Slab(size, radius, foot, tone), {end, end + foot, end, end});
}

SpritePtr UiSkin::Rounded(float radius) {
    const float end = std::ceil(radius);
    const Vec2 size = Vec2::One * (2 * end + Stretch);
    return Shared(size, Box({}, size, radius, Color::White), end);
}

SpritePtr UiSkin::Frame(float radius, float thickness) {
    const float end = std::ceil(Math::Max(radius, thickness)) + 4;
    const float side = 2 * end + Stretch;
    // A stroke lies half on each side of its path, so the path moves in by half the thickness.
    // Radius 40 and thickness 8 give the path a radius of 36, and its outer edge 40.
    const std::string outline = fmt::format(
        R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="{2}" fill="none" stroke="#FFFFFF" stroke-width="{3}"/>)",
        thickness / 2, side - thickness, radius - thickness / 2, thickness);
    return Shared({side, side}, outline, end);
}

SpritePtr UiSkin::BarFill(Tone tone, float height) {
    const float end = std::ceil(height / 2);
    const Vec2 size(2 * end + Stretch, height);
    const Vec2 inset(height * 0.28f, height * 0.14f);
    return Shared(size,
                  Box({}, size, end, Color::Lerp(tone.face, tone.lip, 0.55f)) +
                      Box({1, 0}, {size.x - 2, height * 0.84f}, end, tone.face) +
                      Box(inset, {size.x - 2 * inset.x, height * 0.22f}, end, Highlight(tone)),
                  {end, 0});
}

SpritePtr UiSkin::Ribbon(Tone tone) {
    const Color tail = Color::Lerp(tone.face, tone.lip, 0.6f);
    const std::string tails = Path("M8 48 H120 V162 H8 L42 105Z M312 48 H200 V162 H312 L278 105Z", tail, 12);
    const std::string folds = Path("M74 128 H122 V164Z M246 128 H198 V164Z", tone.lip.Darker(0.25f), 8);
    const std::string band = Box({64, 10}, {192, 128}, 24, tone.lip) + Box({64, 0}, {192, 128}, 24, tone.face) +
                             Box({82, 11}, {156, 18}, 9, Highlight(tone));
    // Borders of 140 leave the 40 in the middle to stretch. Only the band and its highlight cross
    // it; the tails and folds end before it on both sides.
    return Shared({320, 170}, tails + folds + band, {140, 0});
}

SpritePtr UiSkin::BubbleTail() {
    return Shared({80, 70},
                  Path("M10 14 H70 L40 63Z", Tone::Cream.lip, 12) + Path("M6 6 H74 L40 50Z", Tone::Cream.face, 12));
}

SpritePtr UiSkin::Gradient(Color top, Color bottom) {
    // The rectangle overhangs the sprite by 4 all round, so that no soft edge shows, while the
    // blend is tied to the sprite's own 0 to 256.
    const std::string body = fmt::format(
        R"svg(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="256">)svg"
        R"svg(<stop offset="0" stop-color="{}" stop-opacity="{}"/><stop offset="1" stop-color="{}" stop-opacity="{}"/>)svg"
        R"svg(</linearGradient><rect x="-4" y="-4" width="24" height="264" fill="url(#g)"/>)svg",
        HexOf(top), top.a, HexOf(bottom), bottom.a);
    return Shared({16, 256}, body, {4, 4});
}
