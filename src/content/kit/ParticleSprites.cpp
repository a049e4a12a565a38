/*
 * Draws the particle pictures from formulas and caches the textures and materials that show them.
 * A request for a material leads to its texture, whose deferred job runs `Paint` at the centre of
 * each pixel. Most painters build an outline as a signed distance, turn that into coverage with
 * `Inside`, and return near-white with the coverage as alpha. The caches hold one texture per
 * sprite and one material per pair of sprite and blend mode.
 */
#include "content/kit/ParticleSprites.h"

#include "engine/base/RunStatic.h"
#include "engine/render/Texture.h"

// Each painter gives the colour at a point of the square from (-1, -1) to (1, 1), y up. Outlines are signed
// distances, negative inside.
namespace {

constexpr int SpriteSize = 96;
// The square is 2 units wide, so this is one pixel at 96 pixels and two in the pictures drawn at
// double size.
constexpr float EdgeWidth = 2.f / SpriteSize;
/// What the side away from the light is multiplied by: warm, never grey.
constexpr Color Shade = Color::Hex(0xEBDAD6);

// The limits are given in falling order, so the result is 1 at `-softness` or deeper, one half on
// the outline and 0 from `softness` outwards.
float Inside(float distance, float softness = EdgeWidth) {
    return Math::SmoothStep(softness, -softness, distance);
}

float Disc(Vec2 p, Vec2 centre, float radius) {
    return Vec2::Distance(p, centre) - radius;
}

/// A line from `a` to `b` whose radius changes along it.
float Taper(Vec2 p, Vec2 a, float radiusA, Vec2 b, float radiusB) {
    // The nearest of 25 overlapping discs stands in for the exact shape, both ends included. Cost
    // adds up: a star measures five tapers, and `PaintStar` needs its outline three times, so each
    // pixel takes 375 discs.
    constexpr int Discs = 24;
    float distance = Math::Infinity;
    for (int i = 0; i <= Discs; ++i) {
        const float t = float(i) / Discs;
        distance = Math::Min(distance, Disc(p, Vec2::Lerp(a, b, t), Math::Lerp(radiusA, radiusB, t)));
    }
    return distance;
}

// A union with its crease filled in. Where the distances differ by `fillet` or more, this is the
// plain minimum; where they are equal, the result drops by a quarter of `fillet`, so two zeros
// with a fillet of 0.4 give -0.1. `fillet` must be above 0, as it is a divisor.
float Merge(float a, float b, float fillet) {
    const float overlap = Math::Max(fillet - std::abs(a - b), 0) / fillet;
    return Math::Min(a, b) - overlap * overlap * fillet / 4;
}

/// Fills an outline as a rounded thing lit from the upper left, with a highlight at `shine`.
Color Plump(float (*outline)(Vec2), Vec2 p, std::optional<Vec2> shine = {}, float softness = EdgeWidth) {
    // Looks at the outline a little to the lower right. Near the upper left edge that spot is
    // still inside, so the point is lit; near the lower right edge it has left the shape, so the
    // point falls to `Shade`.
    const float lit = Inside(outline(p + Vec2{0.12, -0.22}), 0.2f);
    Color color = Color::Lerp(Shade, Color::White, lit);
    // The body is darkened first, or a white highlight would hardly show on the lit side.
    if (shine) color = Color::Lerp(color.Darker(0.06f), Color::White, Inside(Disc(p, *shine, 0.16f), 0.08f));
    return color.WithAlpha(Inside(outline(p), softness));
}

// Clamps because painters add their layers freely: the middle of a sparkle comes to 1.4.
Color Light(float opacity) {
    return Color::White.WithAlpha(Math::Clamp01(opacity));
}

// Is 1 at the centre, about 0.42 at half the radius and 0 from radius 1 outwards, so a glow never
// shows the square's corners.
float Falloff(Vec2 p) {
    const float left = Math::Max(1 - p.SqrLength(), 0);
    return left * left * left;
}

float PuffOutline(Vec2 p) {
    // Each lobe packs its centre in x and y and its radius in z.
    constexpr Vec3 lobes[] = {{-0.58, -0.18, 0.33}, {-0.14, 0.22, 0.6}, {0.48, 0.04, 0.44}, {0.08, -0.38, 0.44}};
    float distance = Disc(p, {}, 0.5f);
    for (const Vec3& lobe : lobes) distance = Merge(distance, Disc(p, lobe.XY(), lobe.z), 0.05f);
    return distance;
}

float StarOutline(Vec2 p) {
    float distance = Math::Infinity;
    for (int point = 0; point < 5; ++point) {
        // Starts at 90 degrees so that one point stands upright. Tips reach 0.8 + 0.13 = 0.93,
        // just within the square.
        distance = Math::Min(distance, Taper(p, {}, 0.42f, Vec2::Polar(90 + 72.f * point, 0.8f), 0.13f));
    }
    return distance;
}

float HeartOutline(Vec2 p) {
    // Taking the absolute x folds the left half onto the right, so one slanted taper makes both
    // lobes and the shared tip.
    return Taper({std::abs(p.x), p.y}, {0.42, 0.3}, 0.5f, {0, -0.68}, 0.12f);
}

float DropOutline(Vec2 p) {
    return Taper(p, {0, 0.3}, 0.62f, {0, -0.8}, 0.14f);
}

float CrumbOutline(Vec2 p) {
    return Merge(Taper(p, {-0.3, -0.2}, 0.55f, {0.45, -0.15}, 0.42f), Disc(p, {0, 0.38}, 0.45f), 0.4f);
}

Color PaintWisp(Vec2 p) {
    // The offsets 3.3 and 7.7 read different parts of the noise for x and y; without them the warp
    // would be alike on both axes.
    const Vec2 warp{Math::Noise(p.x * 1.6f + 3.3f, p.y * 1.6f), Math::Noise(p.x * 1.6f, p.y * 1.6f + 7.7f)};
    // The second factor reaches 0 at radius 1, so the warped haze is not cut off by the square's
    // edge.
    return Light(Inside(PuffOutline(p * 1.25f + warp * 0.25f), 0.4f) * Inside(p.Length() - 0.85f, 0.15f));
}

Color PaintRing(Vec2 p) {
    const float inner = Math::SmoothStep(0.62f, 0.9f, p.Length());
    return Light(Inside(Disc(p, {}, 0.95f)) * inner * inner);
}

Color PaintSparkle(Vec2 p) {
    // Powers below 1 make the sides curve inwards: the shape reaches about 0.95 along an axis but
    // only 0.27 in x and y on a diagonal.
    const float spread = std::pow(std::abs(p.x), 0.55f) + std::pow(std::abs(p.y), 0.55f);
    return Light(Inside(spread - 0.97f, 0.05f) + Falloff(p) * 0.4f);
}

/// With a deeper rim, so that a gold one shows against wood.
Color PaintStar(Vec2 p) {
    constexpr Color Rim = Color::Hex(0xF0A878);
    const Color body = Plump(StarOutline, p);
    // Within 0.06 of the edge the rim colour shows alone, and the body takes over fully by 0.12.
    // The body's alpha is put back last, since the blend mixes alpha too.
    return Color::Lerp(Rim, body, Inside(StarOutline(p) + 0.09f, 0.03f)).WithAlpha(body.a);
}

Color PaintPaper(Vec2 p) {
    // Measures how far the point lies beyond a 0.6 by 0.75 core, whose sides a sine bends; the
    // 0.18 subtracted next rounds the corners.
    const Vec2 beyond = Vec2::Max(Vec2{std::abs(p.x + 0.12f * std::sin(p.y * 3)), std::abs(p.y)} - Vec2{0.6, 0.75}, {});
    return Light(Inside(beyond.Length() - 0.18f));
}

Color PaintFlame(Vec2 p) {
    // The sway fades in with height, so the flame's base stays put while its tip bends.
    p.x += 0.12f * std::sin(p.y * 4) * Math::SmoothStep(-0.4f, 0.6f, p.y);
    return Light(Inside(Taper(p, {0, -0.35}, 0.55f, {0, 0.85}, 0.04f), 0.08f));
}

Color PaintBubble(Vec2 p) {
    // The seventh power keeps the film thin until near the edge: halfway out it is under 0.01.
    const float rim = std::pow(Math::Clamp01(p.Length() / 0.92f), 7.f);
    const float shine = Inside(Taper(p, {-0.52, 0.3}, 0.09f, {-0.28, 0.52}, 0.13f), 0.04f);
    const float bounce = Inside(Disc(p, {0.42, -0.45}, 0.09f), 0.08f);
    return Light((0.16f + rim * 0.8f + shine + bounce * 0.5f) * Inside(Disc(p, {}, 0.92f)));
}

Color PaintRays(Vec2 p) {
    // The multiplier gives twelve beams and must stay whole, or they would not meet where `atan2`
    // jumps from 180 to -180 degrees.
    const float beam = Math::SmoothStep(-0.25f, 0.25f, std::sin(std::atan2(p.y, p.x) * 12));
    return Light(beam * Math::SmoothStep(1, 0.15f, p.Length()) * 0.8f + Falloff(p * 1.5f));
}

Color Paint(ParticleSprite sprite, Vec2 p) {
    switch (sprite) {
        case ParticleSprite::Glow: return Light(Falloff(p));
        case ParticleSprite::Dot: return Light(Inside(Disc(p, {}, 0.88f), 0.08f));
        case ParticleSprite::Puff: return Plump(PuffOutline, p, {}, 0.05f);
        case ParticleSprite::Wisp: return PaintWisp(p);
        case ParticleSprite::Ring: return PaintRing(p);
        case ParticleSprite::Sparkle: return PaintSparkle(p);
        case ParticleSprite::Star: return PaintStar(p);
        case ParticleSprite::Paper: return PaintPaper(p);
        case ParticleSprite::Flame: return PaintFlame(p);
        case ParticleSprite::Drop: return Plump(DropOutline, p, Vec2{-0.22, 0.5});
        case ParticleSprite::Crumb: return Plump(CrumbOutline, p);
        case ParticleSprite::Heart: return Plump(HeartOutline, p, Vec2{-0.5, 0.42});
        case ParticleSprite::Bubble: return PaintBubble(p);
        // The half-width is 0.68 in the middle and shrinks to 0 at about 0.92 up or down, which
        // makes the points.
        case ParticleSprite::Streak: return Light(Inside(std::abs(p.x) - 0.8f * (0.85f - p.y * p.y), 0.15f));
        case ParticleSprite::Rays: return PaintRays(p);
        case ParticleSprite::Ribbon: return Light(Inside(std::abs(p.y) - 0.7f, 0.28f));
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return Color::Clear;
}

Image PaintImage(ParticleSprite sprite, int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, and flips y because row 0 is the top of the picture.
            image.At(x, y) = Pixel::From(Paint(sprite, {(x + 0.5) * 2 / size - 1, 1 - (y + 0.5) * 2 / size}));
        }
    }
    return image;
}

}  // namespace

TexturePtr ParticleSprites::TextureOf(ParticleSprite sprite) {
    static auto& textures = RunStatic<std::map<ParticleSprite, TexturePtr>>();
    TexturePtr& texture = textures[sprite];
    const bool shownLarge = sprite == ParticleSprite::Rays || sprite == ParticleSprite::Ring;
    const int size = shownLarge ? 2 * SpriteSize : SpriteSize;
    // The job captures by value because it may run after this function has returned.
    if (!texture) texture = Texture::Deferred(size, size, [=] { return PaintImage(sprite, size); });
    return texture;
}

MaterialPtr ParticleSprites::MaterialOf(ParticleSprite sprite, BlendMode blend) {
    static auto& materials = RunStatic<std::map<std::pair<ParticleSprite, BlendMode>, MaterialPtr>>();
    // Blend modes of one sprite get separate materials but share its texture. Callers share the
    // result too, so one that needs changes must take its own copy, as `Fountain` does.
    MaterialPtr& material = materials[{sprite, blend}];
    if (!material) material = Material::Unlit(Color::White, TextureOf(sprite), blend);
    return material;
}
