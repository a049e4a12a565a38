/*
 * Models the sweet pieces that shakers throw, each joined from simple shapes that are painted
 * before they are added together. `variant` changes only colours here; it indexes tables of three
 * without a check, so it must be 0 to 2. Sizes matter only relative to each other, because
 * `BuildPiece` scales the result to the row's piece size.
 */
#include "content/kit/Models.h"
#include "content/toppings/shakers/Pieces.h"

using namespace Shapes;

Shape Pieces::GummyBear(int variant) {
    constexpr Color Jellies[] = {Palette::Red, Palette::Green, Palette::Orange};
    // The right half only, from top to bottom. It starts and ends at x = 0, so that `Symmetric`
    // can close it with its mirror image.
    const Outline half{{0, 0.44},     {0.1, 0.44},  {0.17, 0.56},  {0.29, 0.48},  {0.24, 0.36},
                       {0.22, 0.17},  {0.37, 0.1},  {0.36, -0.04}, {0.25, -0.08}, {0.27, -0.26},
                       {0.37, -0.42}, {0.2, -0.54}, {0, -0.4}};
    const Shape body = Slab(Symmetric(half), 0.24f).Paint(Jellies[variant], Gloss::Liquid);
    // The slab's top is at y = 0.12; the belly reaches 0.02 + 0.19 = 0.21 and so bulges out by
    // 0.09.
    const Shape belly = Ellipsoid({0.19, 0.19, 0.24}, 6).Move(0, 0.02f, -0.13f) + Sphere(0.1f, 4).Move(0, 0.11f, 0.26f);
    // At 0.125 the eyes lie just above the slab's top of 0.12, which keeps the two surfaces from
    // flickering.
    const Shape eyes = Flat(Circle(0.03f, 4)).Move(0.11f, 0.125f, 0.36f).Mirrored().Paint(Palette::Ink);
    return body + belly.Paint(Jellies[variant].Lighter(0.3f), Gloss::Liquid) + eyes;
}

Shape Pieces::Gumball(int variant) {
    constexpr Color Shells[] = {Color::Hex(0xFF5C9E), Palette::Sky, Palette::Pink.Lighter(0.4f)};
    return Sphere(0.5f, 9).Paint(Shells[variant], Gloss::Liquid);
}

Shape Pieces::RainbowSweet(int variant) {
    constexpr Color Pairs[][2] = {
        {Palette::Red, Palette::Yellow}, {Palette::Green, Palette::Orange}, {Palette::Purple, Palette::Sky}};
    // Both sweets reuse this shape. Their centres end up about 0.56 apart, less than two radii of
    // 0.3, so they touch.
    const Shape drop = Ellipsoid({0.3, 0.17, 0.3}, 7);
    return drop.Move(-0.26f, 0, -0.1f).Paint(Pairs[variant][0], Gloss::Liquid) +
           drop.Move(0.26f, 0.03f, 0.1f).Paint(Pairs[variant][1], Gloss::Liquid);
}

Shape Pieces::Biscuit(int variant) {
    const Shape wafer = Cylinder(0.5f, 0.11f, 0, 10).Paint(Color::Hex(0x40281F));
    // The wafers are centred at y = -0.115 and 0.115 and 0.11 thick, so the outer face is at 0.17
    // and the stamp 0.005 above it.
    const Shape stamp = Flat(Star(6, 0.34f, 0.2f)).Move(0, 0.175f, 0).Paint(Palette::Chocolate);
    // Only a side wall without caps: its edges at 0.07 are hidden inside the wafers, whose inner
    // faces are at 0.06.
    const Shape cream = Lathe({{0.46, -0.07}, {0.46, 0.07}}, 10).Paint(variant == 2 ? Palette::Pink : Palette::White);
    return (wafer.Row(2, {0, 0.23, 0}) + cream + stamp + stamp.Turn(180, 0, 0)).Turn(30, 0, 0);
}

Shape Pieces::Raspberry(int variant) {
    const Shape drupelet = Sphere(0.2f, 4);
    // Rings of six and five drupelets and a single one at the tip, 12 in all.
    const Shape berry = drupelet.Move(0.24f, 0.2f, 0).Ring(6) + drupelet.Move(0.17f, -0.04f, 0.1f).Ring(5) +
                        drupelet.Move(0, -0.26f, 0);
    const Shape leaves = Flat(Star(5, 0.36f, 0.12f)).Move(0, 0.4f, 0).TwoSided().Paint(Palette::Green);
    return (berry.Paint(Color::Hex(0xE8336D).Darker(0.08f * variant), Gloss::Fish) + leaves).Turn(65, 0, 0);
}

Shape Pieces::ChocolateEgg(int variant) {
    constexpr Color Foils[] = {Palette::Gold, Palette::Teal, Palette::Pink};
    const Shape egg = Ellipsoid({0.38, 0.5, 0.38}, 9).Taper(1.15f, 0.75f).Paint(Palette::Chocolate, Gloss::Ceramic);
    // The foil is painted while the egg still stands upright; the turn then lays the egg down with
    // its paint.
    return egg.PaintIn(Below(-0.03f), Foils[variant], Gloss::Metal).Turn(90, 0, 0);
}

Shape Pieces::CoffeeBean(int variant) {
    const Shape bean = Ellipsoid({0.36, 0.5, 0.22}, 8).Turn(90, 0, 0);
    // Narrower than the bean but 0.03 higher (0.25 against 0.22), so it shows as a dark strip
    // along the middle.
    const Shape groove = Ellipsoid({0.05, 0.44, 0.25}, 4).Turn(90, 0, 0).Paint(Palette::Counter);
    return bean.Paint(Palette::Brown.Darker(0.18f * variant), Gloss::Ceramic) + groove;
}

Shape Pieces::JellySpaceman(int variant) {
    constexpr Color Suits[] = {Palette::Orange, Palette::Teal, Palette::Purple};
    const Outline half{{0, 0.1},    {0.2, 0.08},   {0.44, -0.06}, {0.38, -0.18},
                       {0.2, -0.1}, {0.26, -0.52}, {0.08, -0.54}, {0, -0.3}};
    const Shape suit = Slab(Symmetric(half), 0.2f) + Sphere(0.27f, 7).Move(0, 0, 0.28f);
    // The visor reaches y = 0.18 + 0.12 = 0.3, past the head's radius of 0.27, so its front stands
    // out.
    const Shape visor = Ellipsoid({0.18, 0.12, 0.15}, 6).Move(0, 0.18f, 0.28f).Paint(Palette::Gold, Gloss::Liquid);
    return suit.Paint(Suits[variant], Gloss::Liquid) + visor;
}
