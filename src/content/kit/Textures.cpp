/*
 * Paints repeating textures from functions that map a uv to a colour. `Pattern` wraps such a
 * function in a deferred job that fills a square image, and the shared textures are each made
 * once, on first use. The functions keep no state, and must give matching colours at opposite
 * edges for the tile to repeat.
 */
#include "content/kit/Textures.h"

#include "content/kit/Palette.h"
#include "engine/math/Rng.h"

namespace Textures {
namespace {

/// 1 on each whole number, falling to 0 at `width` from it.
float Line(float position, float width) {
    // Stays at 1 for the first 40 percent of `width`, so lines have a solid core.
    return 1 - Math::SmoothStep(width * 0.4f, width, std::abs(position - std::round(position)));
}

Color WoodAt(Vec2 uv) {
    constexpr int Planks = 4;
    constexpr float LinesPerPlank = 7;
    const float plank = std::floor(uv.y * Planks);
    const float across = uv.y * Planks - plank;
    // Noise is read round a circle, so that the grain meets itself at the tile's edge.
    const Vec2 along = Vec2::Polar(uv.x * 360, 0.55f);
    // Shifting the noise by plank gives each board its own grain.
    const float wander = Math::Noise(along.x + plank * 7.3f, along.y, across * 1.3f + 0.4f);
    const float strength = 0.55f + 0.45f * Math::Noise(along.x * 2, along.y * 2 + plank * 3.1f, across * 5 + 0.3f);
    const float grain = Line(across * LinesPerPlank + wander * 1.7f, 0.2f) * strength * 0.36f;
    const float tone = 0.05f + 0.05f * std::sin(plank * 2.4f);
    // Takes the stronger of the two, so grain does not darken the gaps between planks further.
    const float shade = std::max(grain + tone, Line(uv.y * Planks, 0.016f) * 0.9f);
    return Color::Lerp(Color::White, {0.85, 0.76, 0.66}, shade);
}

Color SalmonAt(Vec2 uv) {
    // Four lines across u and one whole sine wave along v, so both pairs of edges match.
    const float position = uv.x * 4 + 0.22f * std::sin(uv.y * Math::Tau);
    const Color flesh = Color::Lerp(Palette::Salmon, Color::Hex(0xFF9562), Line(position, 0.5f));
    return Color::Lerp(flesh, Palette::SalmonFat, Line(position, 0.1f));
}

Color RiceAt(Vec2 uv) {
    constexpr int Grains = 8;
    const Vec2 point = uv * Grains;
    float nearest = 1;
    // Checks the point's own cell and its eight neighbours. That is enough: a grain reaches at
    // most 0.25 + 0.85 = 1.1 from its cell's centre, while centres two cells away are at least 1.5
    // off.
    for (int i = 0; i < 9; ++i) {
        const int x = Math::FloorToInt(point.x) + i % 3 - 1, y = Math::FloorToInt(point.y) + i / 3 - 1;
        // Seeds by the wrapped cell, so a cell past the edge repeats the grain on the far side:
        // (-1, 0) and (7, 0) both give 57.
        Rng rng((x + Grains) % Grains * Grains + (y + Grains) % Grains + 1);
        const Vec2 centre = Vec2{x + 0.5, y + 0.5} + rng.InCircle() * 0.25f;
        // Scaled so that 1 is the grain's edge; the starting value of 1 leaves gaps fully shaded.
        nearest = std::min(nearest, ((point - centre).Rotated(rng.Range(0, 180)) / Vec2{0.85, 0.45}).Length());
    }
    return Color::Lerp(Color::White, {0.9, 0.86, 0.8}, Math::SmoothStep(0.55f, 1, nearest));
}

}  // namespace

TexturePtr Pattern(int size, std::function<Color(Vec2)> colorAt) {
    const auto paint = [size, colorAt] {
        Image image(size, size);
        for (int y = 0; y < size; ++y) {
            // Row 0 is the top of the image, so v is counted down from 1.
            for (int x = 0; x < size; ++x) image.At(x, y) = Pixel::From(colorAt(Vec2{x + 0.5, size - y - 0.5} / size));
        }
        return image;
    };
    return Texture::Deferred(size, size, paint, TextureWrap::Repeat);
}

TexturePtr WoodGrain() {
    static const TexturePtr texture = Pattern(512, WoodAt);
    return texture;
}

TexturePtr SalmonStripes() {
    static const TexturePtr texture = Pattern(256, SalmonAt);
    return texture;
}

TexturePtr RiceGrains() {
    static const TexturePtr texture = Pattern(128, RiceAt);
    return texture;
}

}  // namespace Textures
