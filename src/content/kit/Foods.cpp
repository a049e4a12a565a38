/*
 * Models sushi and its garnishes from simple solids that are painted, warped and joined. Nigiri
 * and Maki are the shared recipes: the first lays any slice over a rice pillow, the second takes
 * three filling colours. Grains are scattered only where a test on position or normal lets them
 * show, which saves geometry. Occlude comes after the parts are joined, so that they can darken
 * each other where they meet.
 */
#include "content/kit/Foods.h"

#include "content/kit/Palette.h"
#include "engine/model/Primitives.h"

using namespace Shapes;

namespace Foods {
namespace {

// The slice is longer than the pillow, 4.6 against 3.5, so it hangs over by 0.55 at either end.
constexpr Vec3 SliceSize{4.6, 0.5, 2.1};
constexpr Vec3 PillowSize{3.5, 1.4, 1.75};
constexpr Color RiceShade = Color::Hex(0xF8EDDA);

Shape BareSlice() {
    return Box(SliceSize, 0.24f);
}

/// A slice cut on the slant, thinner towards its ends.
Shape Trimmed(const Shape& slice) {
    return slice.OnFloor().Warp([](Vec3 p) {
        // Close to 1 at the ends, where x is 2.3: there the slice keeps 70% of its height and 80%
        // of its width. The shear by z gives the slant.
        const float end = p.x * p.x / 5.3f;
        return Vec3{p.x + p.z * 0.18f, p.y * (1 - 0.3f * end), p.z * (1 - 0.2f * end)};
    });
}

}  // namespace

Shape RiceGrain(float length) {
    return Ellipsoid(Vec3{0.26, 0.5, 0.26} * length, 6).Turn(0, 0, 90).Paint(Palette::Rice, Gloss::Rice);
}

Shape SunkenGrain(float length) {
    Shape dome = Lathe({{0.5, -0.08}, {0.36, 0.14}, {0, 0.21}}, 6);
    // Normals point away from a spot 0.5 below the grain, which shades the few facets as one soft
    // bump. The dome has no underside, since its edge is sunk into the rice.
    for (Shape::Vertex& vertex : dome.vertices) vertex.normal = (vertex.position + Vec3{0, 0.5, 0}).Normalized();
    return dome.Scale(length, length, length * 0.6f).Paint(Palette::Rice, Gloss::Rice);
}

Shape RiceBall(Vec3 size, int grains) {
    // Rounding by 0.46 of the shortest side stays just under the half that a box can take.
    const Shape pillow = Box(size, size.MinComponent() * 0.46f, 3).OnFloor().Paint(RiceShade, Gloss::Rice);
    const auto shows = [](Vec3, Vec3 normal) { return normal.y > -0.75f; };
    return pillow + pillow.Scatter(SunkenGrain(0.75f), grains, 1, shows);
}

Shape SalmonSlice() {
    // The colours are laid on the straight box before Trimmed warps it, so the stripes follow the
    // slant.
    return Trimmed(BareSlice()
                       .Paint(Palette::Salmon, Gloss::Fish)
                       .Fade({0, 0, 0.2}, {0, 0, 1.6}, Color::Hex(0xFF9A66))
                       .Stripes({1, 0.2, -0.75}, 0.56f, 0.085f, Palette::SalmonFat));
}

Shape TunaSlice() {
    return Trimmed(BareSlice()
                       .Paint(Palette::Tuna, Gloss::Fish)
                       .Fade({0, 0, 0}, {3, 0, 0}, Color::Hex(0xC92F45))
                       .Stripes({1, 0.2, 0.5}, 0.7f, 0.06f, Color::Hex(0xF2747C)));
}

Shape Nigiri(const Shape& slice) {
    const Shape pillow = Box(PillowSize, 0.65f, 2).OnFloor().Paint(RiceShade, Gloss::Rice);
    // Passes normals with y between -0.82 and 0.62: the sides, but neither the bottom nor the top
    // that the slice hides.
    const auto shows = [](Vec3, Vec3 normal) { return std::abs(normal.y + 0.1f) < 0.72f; };
    // The long edges droop by 0.1 * z * z, about 0.11 at z = 1.05, before the slice is bent along
    // its length.
    const Shape topping = slice.Warp([](Vec3 p) { return p.WithY(p.y - p.z * p.z * 0.1f); }).Bend(4.2f);
    return (pillow + pillow.Scatter(SunkenGrain(0.72f), 50, 1, shows) + topping.Move(0, 1.38f, 0)).Occlude(0.45f);
}

Shape SalmonNigiri() {
    return Nigiri(SalmonSlice());
}

Shape TunaNigiri() {
    return Nigiri(TunaSlice());
}

Shape EggNigiri() {
    const Shape omelette = Box({4.2, 0.8, 2}, 0.2f).Slice(Vec3::Right, 0.8f).Paint(Palette::Egg, 0.4f);
    // Reaches 2.26, just over the omelette's top at about 1.38 + 0.8 = 2.18, and is added after
    // Nigiri so that it is not bent with the topping.
    const Shape belt = Box({0.9, 2.26, 2.2}, 0.3f).OnFloor().Paint(Palette::Nori, 0.35f);
    return Nigiri(omelette.Mottle(Color::Hex(0xF7B733), 0.9f).OnFloor()) + belt;
}

Shape SalmonMaki() {
    return Maki(Palette::Salmon, Palette::Avocado, Palette::Egg);
}

Shape TunaMaki() {
    return Maki(Palette::Tuna, Palette::Cucumber, Palette::Egg);
}

Shape Maki(Color fish, Color green, Color third) {
    // The profile turns inwards at the top and down again, which gives the sheet a visible
    // thickness. Its inner edge at 1.18 lies inside the rice's rim at 1.2, so no gap opens.
    const Shape nori = Lathe(Rounded({{0, 0}, {1.3, 0}, {1.3, 1.52}, {1.18, 1.52}, {1.18, 1.3}}, 0.09f), 18);
    const Shape rice = Lathe({{1.2, 1.45}, {1.0, 1.55}, {0, 1.57}}, 14).Paint(RiceShade, Gloss::Rice);
    // Keeps the grains in the ring between the filling and the nori.
    const auto roundFilling = [](Vec3 p, Vec3) { return p.XZ().Length() > 0.66f && p.XZ().Length() < 0.98f; };
    const Shape filling =
        Box({0.66, 0.4, 0.72}, 0.14f, 1).Turn(0, 12, 0).Move(-0.25f, 0, -0.08f).Paint(fish, Gloss::Fish) +
        Cylinder(0.29f, 0.38f, 0.1f, 7).Move(0.35f, 0, -0.2f).Paint(green, Gloss::Plastic) +
        Box({0.5, 0.36, 0.42}, 0.12f, 1).Turn(0, 35, 0).Move(0.2f, 0, 0.33f).Paint(third, 0.4f);
    return (nori.Paint(Palette::Nori, 0.35f) + rice + rice.Scatter(SunkenGrain(0.5f), 24, 2, roundFilling) +
            filling.Move(0, 1.52f, 0))
        .Occlude(0.5f);
}

Shape Wasabi() {
    const Shape drop = Lathe(Smooth({{0, 0}, {0.66, 0.08}, {0.76, 0.45}, {0.45, 0.95}, {0.14, 1.3}, {0, 1.55}}, 2), 24);
    const auto ridged = [](Vec3 p) {
        // Six ridges, each swelling and sinking by 10%. The lathe's 24 sides give four to a ridge,
        // and the later twist turns them into spirals.
        const float swell = 1 + 0.1f * std::cos(6 * std::atan2(p.z, p.x));
        return Vec3{p.x * swell, p.y, p.z * swell};
    };
    return drop.Warp(ridged)
        .Twist(45)
        .Paint(Palette::Wasabi, 0.3f)
        .Fade({0, 0.4, 0}, {0, 1.6, 0}, Color::Hex(0xB5DE5C));
}

Shape Ginger() {
    const auto coil = [](float u, float v) {
        // The coil widens with u and flares with v. The ruffle is multiplied by v, so the lower
        // edge stays smooth and the upper one waves.
        const float radius = (0.15f + 0.6f * u) * (0.6f + 0.65f * v * v + 0.07f * v * std::sin(u * 44));
        const Vec2 around = Vec2::Polar(u * 1000, radius);
        return Vec3{around.x, v * (1.15f - 0.55f * u + 0.07f * std::sin(u * 31)), around.y};
    };
    const Shape petals = Sheet(coil, 36, 3).Paint(Color::Hex(0xFF8F8A), Gloss::Fish);
    return petals.Fade({0, 0.1, 0}, {0, 0.9, 0}, Palette::Ginger.Lighter(0.25f)).TwoSided();
}

Shape ShisoLeaf() {
    Outline edge = Smooth({{0, 0}, {0.95, 0.5}, {1.15, 1.4}, {0.6, 2.5}, {0, 3.4}}, 4);
    // Pulling in every second point cuts the teeth. The first and last points are skipped, as they
    // lie on the axis where the two halves meet.
    for (size_t i = 1; i + 1 < edge.size(); i += 2) edge[i].x *= 0.84f;
    const Shape blade =
        Flat(Symmetric(edge)).Paint(Palette::Cucumber, 0.4f).Stripes(Vec3::Right, 9, 0.09f, Palette::Avocado);
    // Lifts the sides, by about 0.2 at the widest point, so that the leaf is cupped. It has no
    // thickness and therefore needs both faces.
    return blade.Warp([](Vec3 p) { return p.WithY(0.05f + p.x * p.x * 0.15f); }).TwoSided();
}

}  // namespace Foods
