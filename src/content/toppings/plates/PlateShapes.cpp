/*
 * Models the plates that can be chosen, each as a pure function that returns a shape. Most start
 * from one dish, a flat bed with a raised rim, whose outline can be bent by a function of the
 * angle; thin glaze marks and solid ornaments are laid on afterwards, so they keep their own form.
 * The bed stays at Tableware::PlateTop whatever the outline, because food and colliders rely on
 * that height.
 */
#include "content/toppings/plates/PlateShapes.h"

#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "content/toppings/Serving.h"

using namespace Shapes;

namespace {

constexpr float Top = Tableware::PlateTop, Radius = ServingPlateRadius;

/// A flat bed with a raised rim, whose outline is `reach` (of the angle in degrees) times the usual radius.
Shape Dish(Color bed, Color rim, int sides, const std::function<float(float)>& reach = {}) {
    // The floor starts at radius 5.3, where the wall's outline ends, and has the same number of
    // sides, so the two join without a gap.
    const Shape floor = Lathe({{5.3, Top}, {3, Top}, {0, Top}}, sides).Paint(bed, Gloss::Plastic);
    const Outline wall{{4.6, 0}, {5.6, 0.25}, {Radius + 0.1, 0.72}, {Radius - 0.15, 0.86}, {5.6, 0.58}, {5.3, Top}};
    const Shape dish = floor + Lathe(wall, sides).Paint(rim, Gloss::Ceramic);
    if (!reach) return dish;
    return dish.Warp([&](Vec3 at) {
        // The angle jumps from 180 to -180 behind the plate, so `reach` must give the same value
        // at both or the rim would tear there. Height is left as it is, which keeps the bed level.
        const float scale = reach(std::atan2(at.z, at.x) * Math::RadToDeg);
        return Vec3{at.x * scale, at.y, at.z * scale};
    });
}

/// A mark in the glaze of the bed. A higher layer lies over a lower one.
Shape Glaze(const Outline& outline, Color color, int layer = 1) {
    // Each layer is 0.012 higher than the last. Marks that overlap need different layers, since
    // surfaces at one height would flicker through each other.
    return Flat(outline).Move(0, Top + 0.012f * layer, 0).Paint(color, Gloss::Plastic);
}

Shape GlazedRing(float radius, float width, Color color, int sides = 32) {
    // Lies at the height of layer 1, so it must not cross a mark of that layer. The outer edge
    // comes first, as in the floor of the dish, so that the ring faces up.
    return Lathe({{radius + width, Top + 0.012}, {radius, Top + 0.012}}, sides).Paint(color, Gloss::Plastic);
}

/// A metal platter whose enamel bed bears a wreath round a number of stars.
Shape Laurel(Color metal, Color enamel, int stars) {
    // 24 flutes between 1.01 and 1.05 of the radius. The 96 sides give each flute four corners,
    // enough to catch both its crest and its hollow.
    const auto fluted = [](float degrees) { return 1.03f + 0.02f * Math::CosDeg(24 * degrees); };
    const Shape leaf = Glaze(Leaf(1.2f, 0.42f), metal);
    const Shape sprig = (leaf.Turn(0, 28, 0) + leaf.Turn(0, -42, 0)).Move(4.2f, 0, 0);
    Shape wreath;
    // Sprigs from 80 down to -46 degrees make one side of the wreath and the mirror image makes
    // the other. They nearly meet at one end and leave the other open.
    for (int i = 0; i < 8; ++i) wreath += sprig.Turn(0, 80 - 18.f * float(i), 0);
    // More stars are smaller ones: 1, 2 or 3 get radius 1.9, 1.5 or 1.1. The row then reaches 1.9,
    // 3 or 3.3 from the middle and stays inside the wreath at 4.2. Much higher counts would shrink
    // the radius to nothing.
    const float starRadius = 2.3f - 0.4f * float(stars);
    const Shape star = Glaze(Star(5, starRadius, starRadius / 2), metal);
    const Shape crest = (wreath.Mirrored() + star.Row(stars, {2 * starRadius, 0, 0})).Turn(0, -90, 0);
    return Dish(enamel, metal, 96, fluted) + crest;
}

}  // namespace

Shape PlateShapes::Indigo() {
    return Tableware::Plate(Radius, Palette::Indigo, Palette::Gold);
}

Shape PlateShapes::Porcelain() {
    const Shape wave = Glaze(Circle(0.62f, 10), Palette::Blue) + Glaze(Circle(0.42f, 10), Palette::Porcelain, 2) +
                       Glaze(Circle(0.24f, 8), Palette::Sky, 3);
    // The waves reach from 3.98 to 5.22, which clears the ring, ending at 3.82, and the edge of
    // the bed at 5.3.
    return Dish(Color::Hex(0xCDE8F7), Palette::Porcelain, 36) + wave.Move(4.6f, 0, 0).Ring(20) +
           GlazedRing(3.7f, 0.12f, Palette::Blue);
}

Shape PlateShapes::Board() {
    const auto log = [](float degrees) {
        // Two waves of 3 and 11 periods make an uneven edge between 0.975 and 1.065 of the radius.
        // Whole periods close the outline.
        return 1.02f + 0.03f * Math::SinDeg(3 * degrees) + 0.015f * Math::SinDeg(11 * degrees);
    };
    Shape board = Dish(Color::Hex(0xC9834A), Palette::Chocolate, 44, log).Glossy(Gloss::Wood);
    for (const float radius : {0.5f, 1.3f, 2.2f, 3.f, 3.9f, 4.6f})
        board += GlazedRing(radius, 0.13f, Palette::DarkWood, 24);
    return board;
}

Shape PlateShapes::Lotus() {
    const auto leaf = [](float degrees) { return 1.03f + 0.035f * Math::CosDeg(11 * degrees); };
    const Shape veins = Glaze(Leaf(5.1f, 0.2f), Palette::Avocado).Ring(11) + Glaze(Circle(0.5f), Palette::Avocado, 2);
    const Shape petal = Ellipsoid({0.55, 0.16, 0.28}, 7).Move(0.5f, 0, 0);
    const Shape flower = (petal.Turn(0, 0, 15).Ring(7).Paint(Palette::Pink) +
                          petal.Turn(0, 0, 50).Ring(5).Paint(Palette::Pink.Lighter(0.5f)) +
                          Sphere(0.26f, 7).Move(0, 0.25f, 0).Paint(Palette::Gold));
    // The flower sits 5.8 from the middle, on the rim, and at negative x, across the plate from
    // the sauce places.
    return Dish(Color::Hex(0x3E9B4F), Palette::Green, 66, leaf) + veins + flower.Move(-4, 0.9f, 4.2f);
}

Shape PlateShapes::Lacquer() {
    const Shape tray =
        (Dish(Color::Hex(0x33222B), Palette::LanternRed, 8).Faceted() + GlazedRing(4.75f, 0.16f, Palette::Gold, 8));
    const Shape crest = Glaze(Leaf(1.3f, 0.5f), Palette::Gold).Move(0, 0, 0.2f).Ring(8);
    // Only the tray is enlarged, and not in height, so the bed stays at PlateTop. The last turn,
    // half of an eighth, goes over tray and ornaments together and keeps them in line.
    return (tray.Scale(1.09f, 1, 1.09f) + crest + Glaze(Circle(0.25f, 4), Palette::Gold).Move(4.5f, 0, 0).Ring(8))
        .Turn(0, 22.5f, 0);
}

Shape PlateShapes::Blossom() {
    // The absolute cosine repeats every 180 / 2.5 = 72 degrees, which makes five petals between
    // 0.88 and 1.04. The root keeps them broad and makes the notches between them sharp.
    const auto petals = [](float degrees) { return 0.88f + 0.16f * std::sqrt(std::abs(Math::CosDeg(2.5f * degrees))); };
    const Shape stamen =
        Glaze(Leaf(2.4f, 0.16f), Palette::White) + Glaze(Circle(0.2f, 8), Palette::Gold, 2).Move(0, 0, 2.4f);
    const Shape dish =
        Dish(Color::Hex(0xFFB3CB), Color::Hex(0xFF7FA8), 70, petals).Blush({0, Top, 0}, 4, Color::Hex(0xF0588C));
    return dish + stamen.Ring(10);
}

Shape PlateShapes::Pufferfish() {
    const Shape fin =
        Slab(SmoothLoop({{0, -0.4}, {1.5, 1.5}, {0.5, 1.5}, {0, 1.1}, {-0.5, 1.5}, {-1.5, 1.5}}, 2), 0.35f, 0.1f, 1)
            .Move(0, 0.6f, 5.7f)
            .Paint(Palette::Orange, Gloss::Ceramic);
    const Shape spines =
        Cone(0.35f, 0.8f, 6).Turn(0, 0, -80).Move(6.25f, 0.75f, 0).Ring(18).Paint(Palette::Yellow, Gloss::Ceramic);
    const Shape eye = Ellipsoid({0.85, 0.5, 0.85}, 10).Paint(Palette::White, Gloss::Liquid) +
                      Ellipsoid({0.45, 0.3, 0.45}, 8).Move(0.1f, 0.3f, -0.1f).Paint(Palette::Ink, Gloss::Liquid);
    const Shape lips = Torus(0.42f, 0.24f, 10, 6).Move(0, 0.85f, -6.1f).Paint(Palette::Red, Gloss::Ceramic);
    const Shape spots = Glaze(Circle(0.4f, 9), Palette::Wall).Move(4.3f, 0, 0).Ring(12) +
                        Glaze(Circle(0.3f, 9), Palette::Wall).Move(0, 0, 2.4f).Ring(7);
    const Shape fish =
        Dish(Palette::Teal, Palette::Yellow, 36) + fin + spines + eye.Move(2.2f, 0.9f, -5.1f).Mirrored() + lips + spots;
    // The fish is built with its lips at -z and its fin at +z. This turn lays it along x, the
    // direction in which the serving camera looks.
    return fish.Turn(0, 90, 0);
}

Shape PlateShapes::Sun() {
    const auto rays = [](float degrees) { return 1.04f + 0.05f * Math::CosDeg(16 * degrees); };
    const Shape jewel = Lathe({{0.38, 0}, {0.24, 0.26}, {0, 0.26}}, 6).Faceted().Move(6.05f, 0.72f, 0);
    // Two rings of eight, half a step apart, alternate red and blue every 22.5 degrees. The rim
    // has 16 rays at the same spacing, so each jewel sits on a ray.
    const Shape jewels = jewel.Ring(8).Paint(Palette::Red, Gloss::Liquid) +
                         jewel.Ring(8).Turn(0, 22.5f, 0).Paint(Palette::Sky, Gloss::Liquid);
    return Dish(Color::Hex(0x5B3A9E), Palette::Gold, 64, rays) + Glaze(Star(16, 4.7f, 3.3f), Palette::Yellow) +
           Glaze(Circle(2.9f, 24), Palette::Gold.Lighter(0.3f), 2) + jewels;
}

Shape PlateShapes::BronzeLaurel() {
    return Laurel(Color::Hex(0xE8955A), Color::Hex(0x1F6F66), 1);
}

Shape PlateShapes::SilverLaurel() {
    return Laurel(Color::Hex(0xD3E2F4), Palette::Quiet, 2);
}

Shape PlateShapes::GoldLaurel() {
    return Laurel(Palette::Gold, Color::Hex(0xA8232F), 3);
}
