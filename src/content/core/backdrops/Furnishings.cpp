/*
 * Models small kitchen things, mostly by turning a profile of radius and height pairs around the y
 * axis. The functions are independent of each other and keep no state; colours come in as
 * arguments where themes should differ and from the palette elsewhere. Parts are not cut to fit
 * but overlap slightly or stand a few hundredths proud, which hides open edges and keeps surfaces
 * from coinciding. Changing a radius or height therefore usually means changing the part that sits
 * on it.
 */
#include "content/core/backdrops/Furnishings.h"

#include "content/core/backdrops/Stage.h"
#include "content/kit/Palette.h"

using namespace Shapes;

namespace Furnishings {

Shape Bottle(Color glass, Color cap) {
    const Shape body = Lathe({{1.1, 0}, {1.35, 0.5}, {1.35, 1}, {1.35, 2.6}, {1.2, 3.3}, {0.55, 4.2}, {0.5, 5}}, 9);
    // The label is a sleeve of radius 1.39 around glass of radius 1.35. It covers just the
    // straight stretch from y = 1 to 2.6, so it would cut into the glass if that part were given a
    // slope.
    const Shape label = Lathe({{1.39, 1}, {1.39, 2.6}}, 9).Paint(Palette::Paper);
    const Shape top = Lathe({{0.7, 4.8}, {0.7, 5.5}, {0, 5.7}}, 9).Paint(cap, Gloss::Plastic);
    return body.Paint(glass, Gloss::Ceramic) + label + top;
}

Shape Jar(Color filling, Color lid) {
    const Shape body = Lathe({{1.3, 0}, {1.8, 0.7}, {1.85, 2.2}, {1.4, 3.1}}, 10).Paint(filling, Gloss::Ceramic);
    // The lid starts at y = 3, below the jar's rim at 3.1, and is wider than it, so the open top
    // of the body stays hidden.
    const Shape top = Lathe({{1.6, 3}, {1.6, 3.6}, {0.4, 3.8}, {0.5, 4.3}, {0, 4.5}}, 10).Paint(lid);
    return body + top;
}

Shape Teapot(Color glaze) {
    const Outline profile = {{1.3, 0}, {2.2, 0.8}, {2.4, 1.9}, {1.9, 3}, {1, 3.5}, {0.3, 3.7}, {0.45, 4.1}, {0, 4.3}};
    const Shape spout = Tube({{1.9, 1.3, 0}, {3, 2, 0}, {3.6, 3.1, 0}}, {0.6f, 0.4f, 0.3f}, 6, 2);
    // The arc runs 10 degrees past the half circle at both ends, which brings them down to about y
    // = 3.07 and x = 1.87 on either side, where they meet the pot's shoulder.
    const Shape handle = Tube(Arc(1.9f, -10, 190, 6), 0.2f, 5, 1).Move(0, 3.4f, 0).Paint(Palette::Bamboo);
    return (Lathe(profile, 12) + spout).Paint(glaze, Gloss::Ceramic) + handle;
}

Shape Teacup(Color glaze) {
    const Shape cup = Lathe({{0.8, 0}, {1.1, 0.4}, {1.15, 1.6}}, 10).Paint(glaze, Gloss::Ceramic);
    const Shape rim = Lathe({{1.15, 1.6}, {1.15, 2.1}, {0.95, 2.1}, {0.95, 1.8}}, 10).Paint(Palette::Porcelain);
    // The tea has radius 0.97 against 0.95 for the inner wall, so no gap shows around it.
    return cup + rim + Flat(Circle(0.97f, 10)).Move(0, 1.85f, 0).Paint(Palette::Tea, Gloss::Liquid);
}

Shape BowlStack(Color glaze, Color other) {
    const Shape bowl = Lathe({{0.9, 0}, {1.9, 0.6}, {2.4, 1.6}, {2.2, 1.65}}, 12);
    const Shape inside = Lathe({{2.2, 1.65}, {1.5, 0.9}, {0, 0.7}}, 12).Paint(Palette::Cream, Gloss::Ceramic);
    // Only the top bowl gets an inside, since the lower ones are covered by the bowl above.
    return bowl.Paint(glaze, Gloss::Ceramic) + bowl.Paint(other, Gloss::Ceramic).Move(0, 0.8f, 0) +
           (bowl.Paint(glaze, Gloss::Ceramic) + inside).Move(0, 1.6f, 0);
}

Shape Steamer() {
    const Shape basket = Lathe({{3, 0}, {3, 3.6}, {2.6, 3.8}, {1.5, 4.5}, {0, 4.7}}, 12).Paint(Palette::Bamboo);
    const Shape band = Lathe({{3, 0}, {3.15, 0.1}, {3.15, 0.5}, {3, 0.6}}, 12).Paint(Palette::Grain);
    const Shape loop = Tube(Arc(0.7f, 0, 180, 4), 0.16f, 4, 1).Move(0, 4.6f, 0).Paint(Palette::DarkWood);
    return basket + band.Move(0, 1.2f, 0) + band.Move(0, 3, 0) + loop;
}

Shape RiceTub() {
    const Shape tub = Lathe({{3.4, 0}, {3.8, 2.6}, {3.4, 2.6}, {3.3, 2}}, 14).Paint(Palette::Grain);
    // The hoop widens with the tub and stays about 0.07 outside its slanting wall.
    const Shape hoop = Lathe({{3.62, 1}, {3.7, 1.5}}, 14).Paint(Palette::DarkWood, Gloss::Metal);
    const Shape rice = Lathe({{3.35, 2}, {2.6, 2.9}, {1.3, 3.5}, {0, 3.6}}, 14).Lumpy(0.2f, 1).Paint(Palette::Rice);
    const Shape paddle = Ellipsoid({0.7, 2, 0.2}, 6).Turn(0, 0, -25).Move(1.4f, 4.2f, 0).Paint(Palette::Bamboo);
    return tub + hoop + rice + paddle;
}

Shape ChopstickPot(Color glaze) {
    // The last point closes the pot at y = 2.4, so one looks onto a surface and not into a hollow
    // shell.
    Shape pot = Lathe({{1.1, 0}, {1.3, 0.4}, {1.3, 3}, {1.05, 3}, {0, 2.4}}, 9).Paint(glaze, Gloss::Ceramic);
    const Shape stick = Lathe({{0.1, 0}, {0.17, 6}, {0, 6.1}}, 4).Turn(0, 0, 11);
    // The second set of three is turned by 60 degrees, half the step between sticks, so the two
    // colours alternate around the pot.
    return pot + stick.Ring(3).Paint(Palette::LanternRed) + stick.Ring(3).Turn(0, 60, 0).Paint(Palette::Bamboo);
}

Shape FlowerPot(Color glaze) {
    const Shape pot = Lathe({{1.5, 0}, {2.2, 1}, {2.3, 2.4}, {2.5, 2.8}, {2, 2.8}}, 10).Paint(glaze, Gloss::Ceramic);
    // The soil is wider than the mouth, 2.1 against 2, and lies 0.05 below the lip, which hides
    // its edge.
    return pot + Flat(Circle(2.1f, 10)).Move(0, 2.75f, 0).Paint(Palette::Soy);
}

Shape Napkin(Color cloth) {
    const Shape fold = Box({7, 0.4, 5}, 0.18f, 1).Paint(cloth, Gloss::Cloth);
    return fold.Move(0, 0.2f, 0) + Flat(RoundedRect(0.4f, 4.6f, 0.1f, 1)).Row(2, {4.6, 0, 0}).Move(0, 0.42f, 0);
}

Shape Barrel(Color band) {
    const Shape body = Lathe({{3.6, 0}, {4.4, 2.5}, {4.4, 6.5}, {3.7, 9}, {3.2, 9}, {0, 8.7}}, 12);
    const Shape hoop = Lathe({{4.5, 0}, {4.5, 0.7}}, 12).Paint(Palette::DarkWood);
    // The seal sits at the barrel's widest part, between the two hoops, and 0.1 before the wall at
    // 4.4.
    const Shape seal = Stage::Disc(1.4f, band, 10).Move(0, 4.5f, -4.5f);
    return body.Paint(Palette::Cream) + hoop.Move(0, 2, 0) + hoop.Move(0, 6.3f, 0) + seal;
}

Shape PaperLantern(Color paper, float cord, int sides) {
    const bool isRibbed = sides > 10;
    const int rings = isRibbed ? 17 : 7;
    Outline profile;
    for (int ring = 0; ring < rings; ++ring) {
        // Dividing by `rings - 1` makes the first and last ring land exactly on -1 and 1, which
        // become y = -3 and 3.
        const float height = Math::Mix(-1.f, 1.f, float(ring) / float(rings - 1));
        const float rib = isRibbed && ring % 2 == 1 ? 0.16f : 0;
        // The radius is 2.5 in the middle and 2.5 * sqrt(0.28), about 1.32, at the ends, where the
        // caps of radius 1.4 cover the openings. Odd rings stand out by 0.16; with 17 rings both
        // ends are even and stay narrow enough for the caps.
        profile.push_back({2.5f * std::sqrt(1 - 0.72f * height * height) + rib, height * 3});
    }
    const Shape body = Lathe(profile, sides).Paint(paper, Gloss::Cloth).Slot(Stage::GlowSlot);
    const Shape cap = Lathe({{0, -0.3}, {1.4, -0.3}, {1.4, 0.3}, {0, 0.3}}, sides).Row(2, {0, 6.4, 0});
    return body + (cap + Lathe({{0.1, 3}, {0.1, 3 + cord}}, 4)).Paint(Palette::Ink);
}

}  // namespace Furnishings
