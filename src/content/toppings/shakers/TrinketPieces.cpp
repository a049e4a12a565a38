/*
 * Models the pieces that are objects rather than food, in the same way: painted parts are joined,
 * then often tilted as a whole. `variant` must be 0 to 2 and picks or shades a colour, except for
 * the ice cube, where it changes the height.
 */
#include "content/kit/Models.h"
#include "content/toppings/shakers/Pieces.h"

using namespace Shapes;

Shape Pieces::Coin(int variant) {
    const Shape disc = Cylinder(0.5f, 0.12f, 0, 12).Paint(Palette::Yellow.Lighter(0.08f * variant), Gloss::Metal);
    // The layers rise in small steps, 0.06 for the disc, 0.065 for the face and 0.075 for the
    // square, so that no two surfaces coincide.
    const Shape face = Flat(Circle(0.39f, 12)).Move(0, 0.065f, 0).Paint(Palette::Gold.Lighter(0.25f), Gloss::Metal) +
                       Flat(Circle(0.19f, 4)).Turn(0, 45, 0).Move(0, 0.075f, 0).Paint(Color::Hex(0xD98A14));
    return disc + face + face.Turn(180, 0, 0);
}

Shape Pieces::Earbud(int variant) {
    constexpr Color Tips[] = {Palette::Sky, Palette::Pink, Palette::Orange};
    const Shape shell = Sphere(0.25f, 7).Move(0, 0, 0.26f) + Capsule({0.1, 0, 0.2}, {0.16, 0, -0.42}, 0.085f, 5);
    const Shape tip = Sphere(0.16f, 5).Move(-0.24f, 0.04f, 0.32f).Paint(Tips[variant]);
    return shell.Paint(Palette::White, Gloss::Ceramic) + tip;
}

Shape Pieces::DiamondRing(int variant) {
    constexpr Color Stones[] = {Color::Hex(0xBFF0FF), Color::Hex(0xFF7FB0), Color::Hex(0x7FE0FF)};
    const Shape band = Torus(0.3f, 0.07f, 10, 4).Paint(Palette::Gold, Gloss::Metal);
    // The stone is turned from y to z, into the plane of the band. It starts at 0.24, near the
    // band's inner edge at 0.3 - 0.07 = 0.23, so no gap shows.
    const Shape stone = Lathe({{0, 0.24}, {0.26, 0.52}, {0.15, 0.64}, {0, 0.64}}, 6).Faceted().Turn(90, 0, 0);
    return band + stone.Paint(Stones[variant], Gloss::Liquid);
}

Shape Pieces::IceCube(int variant) {
    // The heights are 1, 0.92 and 0.84.
    const Shape cube = Box({1, 1 - 0.08 * variant, 1}, 0.16f, 1).Paint(Color::Hex(0x8FD8F7), Gloss::Liquid);
    return cube.Fade({-0.3, -0.3, -0.3}, {0.4, 0.5, 0.4}, Color::Hex(0xF2FCFF)).Turn(22, 18, 12);
}

Shape Pieces::Saucer(int variant) {
    constexpr Color Domes[] = {Color::Hex(0x7CF06A), Palette::Sky, Palette::Pink};
    const Shape hull =
        Lathe({{0, -0.16}, {0.3, -0.12}, {0.55, 0}, {0.26, 0.12}}, 10).Paint(Palette::Steel, Gloss::Metal);
    const Shape dome = Lathe({{0.27, 0.1}, {0.2, 0.29}, {0, 0.37}}, 8).Paint(Domes[variant], Gloss::Liquid);
    // The tilt follows the hull, which falls 0.12 over 0.29, about 22 degrees. At x = 0.4 the hull
    // is about 0.062 high, so the lamps lie just above it.
    const Shape lamps = Flat(Circle(0.06f, 5)).Turn(0, 0, -22).Move(0.4f, 0.075f, 0).Ring(6).Paint(Palette::Red);
    return (hull + dome + lamps).Turn(55, 0, 0);
}

Shape Pieces::GiftBox(int variant) {
    constexpr Color Papers[] = {Palette::Red, Palette::Green, Palette::Blue};
    const Shape box = Box({0.8, 0.66, 0.8}, 0.05f, 1).Paint(Papers[variant], Gloss::Plastic);
    // Slightly larger than the box, 0.69 against 0.66 and 0.82 against 0.8, so the ribbon shows on
    // every side it crosses.
    const Shape band = Slab({{-0.09, -0.41}, {0.09, -0.41}, {0.09, 0.41}, {-0.09, 0.41}}, 0.69f);
    const Shape bow = Ellipsoid({0.18, 0.11, 0.1}, 5).Turn(0, 0, 30).Move(0.15f, 0.42f, 0).Mirrored();
    return (box + (band + band.Turn(0, 90, 0) + bow).Paint(Palette::Gold, Gloss::Metal)).Turn(60, 0, 0);
}

Shape Pieces::Basketball(int variant) {
    const Shape seam = Lathe({{0.505, -0.025}, {0.505, 0.025}}, 12).Paint(Palette::Soy);
    // The two side seams sit 0.33 from the centre, where a sphere of radius 0.505 has a circle of
    // about 0.382; scaling by 0.76 gives 0.384.
    const Shape seams =
        seam.Turn(90, 0, 0) + seam.Turn(0, 0, 90) + seam.Scale(0.76f, 1, 0.76f).Turn(0, 0, 90).Row(2, {0.66, 0, 0});
    return Sphere(0.495f, 10).Paint(Color::Hex(0xF5802B).Darker(0.05f * variant), Gloss::Plastic) + seams;
}
