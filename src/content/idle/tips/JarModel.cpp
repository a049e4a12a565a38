/*
 * Models the tips jar in three parts that can be drawn and shown separately: the glass, the solid
 * trimmings and the coins, one layer at a time. The parts share the measures in JarModel, so they
 * fit together around the same axis without further placing.
 */
#include "content/idle/tips/JarModel.h"

#include "content/kit/Models.h"

using namespace Palette;
using namespace Shapes;

namespace {

// Layers start at 0.12, 1.22, 2.32 and 3.42. The top mound ends at 4.32, below the neck at 5.3.
constexpr float NeckRadius = 1.85f, NeckHeight = 5.3f, LayerHeight = 1.1f;

Shape Coin() {
    const Shape rim = Lathe({{0, -0.11}, {0.72, -0.11}, {0.72, 0.11}, {0.54, 0.11}}, 9).Paint(Gold, Gloss::Metal);
    // The disc's radius of 0.55 slightly overlaps the rim's inner edge at 0.54, so no gap shows,
    // and it lies 0.01 below the rim's top.
    return rim + Flat(Circle(0.55f, 9)).Move(0, 0.1f, 0).Paint(Color::Hex(0xFFAE1F), Gloss::Metal);
}

}  // namespace

Shape JarModel::Glass() {
    const Outline profile = {{0, 0},      {Radius - 0.5f, 0},   {Radius, 0.7},
                             {Radius, 4}, {Radius - 0.2f, 4.7}, {NeckRadius, NeckHeight}};
    return Lathe(Rounded(profile, 0.4f), 18).Paint(Color::Hex(0xD8F4FF), Gloss::Liquid);
}

Shape JarModel::Trimmings() {
    const Shape lid =
        Cylinder(NeckRadius + 0.25f, 0.8f, 0.25f, 18).Move(0, Height - 0.4f, 0).Paint(LanternRed, Gloss::Ceramic);
    // Raised 0.02 above the lid's top at Height, so that the two surfaces do not coincide and
    // flicker.
    const Shape slot = Flat(RoundedRect(2, 0.4f, 0.18f, 2)).Move(0, Height + 0.02f, 0).Paint(Ink);
    const Shape cord = Torus(NeckRadius + 0.1f, 0.17f, 16, 5).Move(0, NeckHeight - 0.1f, 0).Paint(Cream, Gloss::Cloth);
    const Shape tag = Extrude(Circle(1, 14), 0.12f).Paint(Paper) +
                      Extrude(Heart(1.25f), 0.2f).Move(0, 0, -0.08f).Paint(Tuna, Gloss::Plastic);
    const Shape foot = Torus(Radius - 0.4f, 0.2f, 18, 5).Move(0, 0.2f, 0).Paint(Sky.Lighter(0.5f), Gloss::Liquid);
    const Shape glint = Capsule({0, 2.4, 0.1f - Radius}, {0, 3.7, 0.1f - Radius}, 0.1f, 5)
                            .Turn(0, 48, 0)
                            .Ring(2)
                            .Paint(White, Gloss::Liquid);
    return foot + glint + lid + slot + cord + tag.Turn(10, 0, 8).Move(0, 4, -Radius - 0.08f);
}

Shape JarModel::Coins(int layer) {
    constexpr int CoinsInRing = 7;
    // Seeded by the layer, so a given layer comes out the same each time it is built.
    Rng rng(layer + 1);
    const float floor = 0.12f + float(layer) * LayerHeight;
    Shape coins =
        Lathe({{1.7, floor}, {1.7, floor + 0.6f}, {0, floor + 0.9f}}, 9).Paint(Color::Hex(0xF2A516), Gloss::Metal);
    for (int i = 0; i < CoinsInRing; ++i) {
        const Shape leaning =
            Coin().Turn(rng.Range(25, 65), 0, rng.Range(-15, 15)).Move(0, floor + rng.Range(0.55f, 0.8f), 1.62f);
        // Seven coins stand 51.4 degrees apart. Each layer is turned by half a step, 25.7 degrees,
        // so its coins lie over the gaps of the one below.
        coins += leaning.Turn(0, (float(i) + 0.5f * float(layer)) * 360 / CoinsInRing, 0);
    }
    return coins + Coin().Turn(12, 0, 8).Move(0.5f, floor + 1, 0).Ring(2);
}
