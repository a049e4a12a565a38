/*
 * Paints the food sheets by formula: a point of the tile goes in and its colour comes out. Stripes
 * and slices come from the distance to a repeating line, while grains, seeds and other loose
 * pieces are strewn over a ground colour, some in two layers of different grids. Stripes must
 * repeat a whole number of times along v, or the tile shows a seam.
 */
#include "content/rolling/sheets/PatternBrush.h"
#include "content/rolling/sheets/SheetPatterns.h"

using namespace PatternBrush;

namespace SheetPatterns {

Color Rice(Vec2 uv) {
    const auto grain = [](Color under, Vec2 point, Rng& rng) {
        // Half a turn is enough, since a grain looks the same both ways round. Strew looks one
        // cell around the point, so a piece may reach 1.5 cells less the jitter: here 1.2, and the
        // bead's shade ends at 0.7 * 1.45 = 1.015.
        return Bead(under, point.Rotated(rng.Range(0, 180)) / Vec2{0.7, 0.36}, 0xF3EADB, 0xFFFFFC);
    };
    return Strew(Strew(Color::Hex(0xF8F0E0), uv, 11, 0.3f, grain), uv, 9, 0.3f, grain);
}

Color Nori(Vec2 uv) {
    const float fibres = TileNoise(uv, 22, 44) * 0.5f + TileNoise(uv, 5, 7) * 0.4f;
    const Color leaf = Mix(Color::Hex(0x1B3527), 0x35603C, 0.3f + fibres * 0.7f);
    return Mix(leaf, 0x47774A, Inside(ToWhole(uv.y * 10), 0.07f, 0.07f) * 0.4f);
}

Color Salmon(Vec2 uv) {
    // The hypot rounds the tip of the V at u = 0.42. It is 0.27 there and 1.99 at u = 1, which
    // shifts a fat line by about a third of a tile.
    const float chevron = std::hypot(uv.x - 0.42f, 0.08f) * 3.4f;
    const float toFat = ToWhole(uv.y * 5 + chevron + TileNoise(uv, 3, 4) * 0.15f);
    return Mix(Mix(Color::Hex(0xFF6F40), 0xFF9160, Inside(toFat, 0.25f, 0.25f)), 0xFFE0CC, Inside(toFat, 0.065f, 0.035f));
}

Color Avocado(Vec2 uv) {
    const float across = uv.x - 0.5f;
    // A sawtooth: the colour darkens through a slice and drops back to light at once, so one slice
    // seems to lie over the next.
    const float slice = Math::Repeat(uv.y * 5 + across * across * 4.5f, 1);
    const Color flesh = Mix(Color::Hex(0xEDF09A), 0x93CB45, Math::SmoothStep(0.05f, 0.7f, slice));
    return Mix(flesh, 0x4C8F32, Math::SmoothStep(0.72f, 0.92f, slice));
}

Color Cucumber(Vec2 uv) {
    return Strew(Color::Hex(0x8FCB66), uv, 3, 0.05f, [](Color under, Vec2 point, Rng& rng) {
        const float radius = point.Length();
        const float spoke = ToWhole(std::atan2(point.y, point.x) / Math::Tau * 7 + rng.Value());
        Color slice = Mix(Color::Hex(0x2F8A3C), 0xB4E384, Inside(radius, 0.54f, 0.02f));
        slice = Mix(slice, 0xE6F7C0, Inside(radius, 0.44f, 0.08f));
        slice = Mix(slice, 0xBFE394, Inside(radius, 0.3f));
        slice = Mix(slice, 0xFDFFEA, Inside(std::hypot(spoke * 0.35f, radius - 0.2f), 0.07f, 0.02f));
        return Color::Lerp(under, slice, Inside(radius, 0.62f, 0.015f));
    });
}

Color Cheese(Vec2 uv) {
    const Color paste = Mix(Color::Hex(0xFFD23F), 0xFFE070, 0.5f + TileNoise(uv, 3, 3));
    return Strew(paste, uv, 4, 0.28f, [](Color under, Vec2 point, Rng& rng) {
        const Vec2 inHole = point / rng.Range(0.13f, 0.36f);
        const Color hole = Mix(Color::Hex(0xDB8F1C), 0xF5B52C, Inside((inHole + Vec2{0, 0.35}).Length(), 0.9f, 0.15f));
        return Color::Lerp(under, hole, Inside(inHole.Length(), 1, 0.08f));
    });
}

Color Tobico(Vec2 uv) {
    const auto egg = [](Color under, Vec2 point, Rng&) { return WetBead(under, point / 0.52f, 0xF0440F, 0xFF7F26); };
    return Strew(Strew(Color::Hex(0xEE4A12), uv, 13, 0.2f, egg), uv, 10, 0.22f, egg);
}

Color Sesame(Vec2 uv) {
    const auto seed = [](Color under, Vec2 point, Rng& rng) {
        Vec2 turned = point.Rotated(rng.Range(0, 360)) / Vec2{0.44, 0.22};
        // The factor runs from 0.7 at the blunt end to 1.3 at the pointed one, so a seed needs the
        // full range of turns.
        turned.y *= 1 + 0.3f * Math::Clamp(turned.x, -1, 1);
        return rng.Chance(0.3f) ? Bead(under, turned, 0x3A2A26, 0x54403A) : Bead(under, turned, 0xDFA75A, 0xF9DC9E);
    };
    return Strew(Strew(Color::Hex(0xFFF3DE), uv, 13, 0.35f, seed), uv, 10, 0.35f, seed);
}

Color Shrimp(Vec2 uv) {
    return Strew(Color::Hex(0xFFE3D6), uv, 2, 0.03f, [](Color under, Vec2 point, Rng& rng) {
        const float turn = rng.Range(0, 360);
        constexpr int Segments = 7;
        for (const float side : {-28.f, 28.f}) {
            // The tail is at 252 degrees on the curl, and 342 is a right angle more, so the fins
            // carry on along the curve.
            const Vec2 fin = (point - Vec2::Polar(turn + 252, 0.31f)).Rotated(-turn - 342 + side) - Vec2{0.08, 0};
            under = Bead(under, fin / Vec2{0.13, 0.06}, 0xE0392F, 0xFF5B45);
        }
        // From the tail, of radius 0.1, to the head, of 0.22, so that the larger segments overlap
        // the smaller.
        for (int i = Segments - 1; i >= 0; --i) {
            const Vec2 centre = Vec2::Polar(turn + i * 39, 0.27f + i * 0.006f);
            under = Bead(under, (point - centre) / (0.22f - i * 0.02f), 0xFF5F3D, 0xFFB899);
        }
        return under;
    });
}

Color Octopus(Vec2 uv) {
    const Vec2 wavy{uv.x + 0.045f * std::sin(uv.y * Math::Tau), uv.y};
    const float fromMiddle = ToWhole(wavy.x * 3 - 0.5f);
    const Color arm = Mix(Color::Hex(0x9E2F63), 0xEE7C9C, Inside(fromMiddle, 0.4f, 0.13f));
    // Arms are 1/3 of a tile apart and suckers 1/5, so the factor 0.6 makes the suckers round.
    const float sucker = std::hypot(fromMiddle, ToWhole(wavy.y * 5) * 0.6f) / 0.24f;
    return Mix(Bead(arm, {sucker, 0}, 0xF7C2CC, 0xFFF0EA), 0xD9648A, Inside(sucker, 0.42f, 0.12f));
}

}  // namespace SheetPatterns
