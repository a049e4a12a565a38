/*
 * Paints the treasure sheets, in the same way as the food: from a point of the tile to its colour.
 * Gems and coins are strewn, bars and notes are laid out in a plain grid of bricks, and the
 * necklace places its pearls one by one. Shapes are told apart by a distance, and later layers
 * cover earlier ones, so the order of the mixes matters.
 */
#include "content/rolling/sheets/PatternBrush.h"
#include "content/rolling/sheets/SheetPatterns.h"

using namespace PatternBrush;

namespace SheetPatterns {
namespace {

/// Cut stones with so many sides, seen from above.
Color Gems(Vec2 uv, int sides, uint32_t velvet, uint32_t dark, uint32_t light) {
    return Strew(Color::Hex(velvet), uv, 3, 0.05f, [=](Color under, Vec2 point, Rng& rng) {
        const Vec2 turned = point.Rotated(rng.Range(0, 360));
        // The number of the side that the point is nearest to. Projecting the point on that side's
        // direction gives the same reach all along a straight edge, which turns a round distance
        // into a polygon.
        const float facet = std::round(std::atan2(turned.y, turned.x) / Math::Tau * sides);
        const float reach = Vec2::Dot(turned, Vec2::Polar(facet * 360 / sides, 1));
        // Two waves around the stone, so facets alternate between light and dark. With 8 sides,
        // the first four get shares of 0.75, 0.93, 0.25 and 0.07.
        Color stone = Mix(Color::Hex(dark), light, 0.5f + 0.5f * Math::SinDeg(facet * 720 / sides + 30));
        // Uses the point before its turn, so the shine lies on the same side of all stones.
        stone = Color::Lerp(stone, Mix(Color::Hex(light), 0xFFFDF8, point.y * 2 + 0.1f), Inside(reach, 0.24f, 0.01f));
        return Color::Lerp(under, stone, Inside(reach, 0.45f, 0.015f));
    });
}

/// The point as seen from the middle of its brick, which reaches 1 each way.
Vec2 InBrick(Vec2 uv, int columns, int rows) {
    return {Math::Repeat(uv.x * columns, 1) * 2 - 1, Math::Repeat(uv.y * rows, 1) * 2 - 1};
}

}  // namespace

Color Foil(Vec2 uv) {
    // Kept by reference across the nine pieces that Strew tries for one point. The nearest piece
    // wins whatever the order, which splits the sheet into creased cells with straight borders.
    // The first piece always paints, so the empty ground colour never shows.
    float nearest = Math::Infinity;
    return Strew({}, uv, 6, 0.5f, [&nearest](Color under, Vec2 point, Rng& rng) {
        if (point.Length() > nearest) return under;
        nearest = point.Length();
        return Mix(Color::Hex(0x8FA6C4), 0xF4FAFF, rng.Value() + Vec2::Dot(point, rng.InCircle()) * 0.6f);
    });
}

Color Gold(Vec2 uv) {
    const Vec2 point = InBrick(uv, 2, 4);
    // A bar is twice as long as it is wide, so doubling the distance to its ends gives bevels of
    // even width.
    const float toEnd = (1 - std::abs(point.x)) * 2, toSide = 1 - std::abs(point.y);
    const float toEdge = Math::Min(toEnd, toSide);
    const Color bevel = Color::Hex(toEnd < toSide ? 0xF2B024 : point.y > 0 ? 0xFFF0A0 : 0xDB9214);
    const Color top = Mix(Color::Hex(0xFFCE2E), 0xFFF3B0, Inside(std::abs(point.x + point.y * 0.3f + 0.2f), 0.12f));
    return Mix(Color::Lerp(top, bevel, Inside(toEdge, 0.42f, 0.02f)), 0xA8660F, Inside(toEdge, 0.06f));
}

Color Diamonds(Vec2 uv) {
    return Gems(uv, 8, 0x4F8FE0, 0x7FD4F7, 0xDDF7FF);
}

Color Ruby(Vec2 uv) {
    return Gems(uv, 6, 0x7A1438, 0xC4143C, 0xFF5C7A);
}

Color Coins(Vec2 uv) {
    const auto coin = [](Color under, Vec2 point, Rng& rng) {
        // A quarter turn covers all positions of the square hole.
        const Vec2 turned = point.Rotated(rng.Range(0, 90));
        const float square = Math::Max(std::abs(turned.x), std::abs(turned.y));
        Color face = Mix(Color::Hex(0xC9820F), 0xFFE26B, Inside(point.Length(), 0.49f, 0.02f));
        face = Mix(face, 0xFFBE21, Inside(point.Length(), 0.38f, 0.02f));
        face = Mix(face, 0xA8660F, Inside(square, 0.13f, 0.02f));
        return Color::Lerp(under, face, Inside(point.Length(), 0.55f, 0.02f));
    };
    return Strew(Strew(Color::Hex(0xB87410), uv, 5, 0.2f, coin), uv, 4, 0.2f, coin);
}

Color Cash(Vec2 uv) {
    const Vec2 point = InBrick(uv, 2, 3);
    const float toEdge = Math::Min((1 - std::abs(point.x)) * 1.5f, 1 - std::abs(point.y));
    const float toSeal = std::hypot(point.x * 1.5f, point.y);
    const float toFigure = std::hypot((std::abs(point.x) - 0.6f) * 1.5f, point.y);
    // The two shares never add up to more than 1: the seal fades out at 0.56 from the middle, and
    // the figures, centred at 0.9, begin at 0.7.
    Color note = Mix(Color::Hex(0x56B877), 0xE3F5D6, Inside(toSeal, 0.52f) + Inside(toFigure, 0.16f));
    note = Mix(note, 0x2A7F52, Inside(toSeal, 0.32f));
    return Mix(Mix(note, 0xE3F5D6, Inside(toEdge, 0.26f)), 0x2A7F52, Inside(toEdge, 0.07f));
}

Color Necklace(Vec2 uv) {
    constexpr int Pearls = 11;
    Color color = Color::Hex(0x6B3FA8);
    for (int i = 0; i < Pearls; ++i) {
        const float across = (i + 0.5f) / Pearls - 0.5f;
        // The string sags as a parabola: the outermost pearls, at 0.45 from the middle, hang 0.25
        // higher than the central one. Repeating at 0.5 gives two strings to a tile.
        const Vec2 point{uv.x - 0.5f - across, Math::Repeat(uv.y - across * across * 1.2f, 0.5f) - 0.25f};
        color = WetBead(color, point / 0.056f, 0xD9C4DE, 0xFFF6F2);
    }
    // Its centre is at v = 0.13, below the lowest pearl at 0.25, and it is painted last to lie
    // over the string.
    const Vec2 pendant{uv.x - 0.5f, Math::Repeat(uv.y + 0.12f, 0.5f) - 0.25f};
    return WetBead(Bead(color, pendant / 0.09f, 0xDB9214, 0xFFD23F), pendant / 0.06f, 0x1F9E8A, 0x4FE0C0);
}

}  // namespace SheetPatterns
