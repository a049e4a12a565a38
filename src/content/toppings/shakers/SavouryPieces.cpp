/*
 * Models the savoury pieces that the shakers throw, one function for each, from a few coarse
 * primitives. The variant picks a colour, a pattern or in some cases another shape; where it
 * indexes a colour table there is no range check, so it must be from 0 to 2. Several pieces are
 * easier to build standing along y and are then turned about x, which brings their top to +z and
 * their front side up. Colour fades are applied before that turn and so are measured on the
 * standing piece.
 */
#include "content/kit/Models.h"
#include "content/toppings/shakers/Pieces.h"

using namespace Shapes;

Shape Pieces::Sesame(int variant) {
    constexpr Color Seeds[] = {Color::Hex(0xF7DFA8), Color::Hex(0xDFA255), Palette::Ink};
    return Ellipsoid({0.3, 0.5, 0.16}, 5).Taper(1.2f, 0.45f).Turn(90, 0, 0).Paint(Seeds[variant], Gloss::Plastic);
}

Shape Pieces::Scallion(int variant) {
    constexpr Color Greens[] = {Palette::Cucumber, Palette::Avocado, Color::Hex(0xCFE88F)};
    // The outline ends where it began, so turning it gives a closed ring with a hole of radius 0.3
    // rather than a solid disc.
    const Outline wall{{0.3, -0.14}, {0.5, -0.14}, {0.5, 0.14}, {0.3, 0.14}, {0.3, -0.14}};
    return Lathe(wall, 8).Scale(0.85f, 1, 1).Paint(Greens[variant], Gloss::Plastic);
}

Shape Pieces::Peppercorn(int variant) {
    constexpr Color Corns[] = {Palette::Soy, Color::Hex(0xD9434A), Color::Hex(0x7D9440)};
    return Sphere(0.5f, 6).Lumpy(0.07f, 0.3f, variant).Paint(Corns[variant], Gloss::Skin);
}

Shape Pieces::ChilliFlake(int variant) {
    constexpr Color Reds[] = {Palette::Red, Color::Hex(0xC22E26), Palette::Orange};
    return Slab({{-0.5, -0.2}, {0.2, -0.4}, {0.5, 0.1}, {-0.1, 0.4}}, 0.12f).Paint(Reds[variant], Gloss::Plastic);
}

Shape Pieces::NoriShred(int variant) {
    const Outline strip{{-0.1, -0.5}, {0.12, -0.5}, {0.1, 0.5}, {-0.12, 0.45}};
    return Slab(strip, 0.07f).Paint(Color::Lerp(Palette::Nori, Palette::Cucumber, 0.3f * variant), Gloss::Plastic);
}

Shape Pieces::GoldLeaf(int variant) {
    // The variants have 4, 5 and 4 points; the first and the last differ in lightness alone.
    return Slab(Star(4 + variant % 2, 0.5f, 0.24f), 0.08f).Paint(Palette::Gold.Lighter(0.15f * variant), Gloss::Metal);
}

Shape Pieces::Caviar(int variant) {
    const Shape pearl = Sphere(0.3f, 6).Paint(Palette::Charcoal.Darker(0.2f * variant), Gloss::Liquid);
    // The three centres are about 0.52 apart and the pearls 0.6 across, so they overlap slightly
    // and hold together as a clump.
    return pearl.Move(0.3f, 0, 0).Ring(3);
}

Shape Pieces::Olive(int variant) {
    // Variant 2 is a sliced ring and returns early, so the colour choice below sees only 0 and 1.
    if (variant == 2) return Torus(0.34f, 0.18f, 9, 5).Paint(Color::Hex(0x4A2F48), Gloss::Fish);
    const Shape fruit = Ellipsoid({0.36, 0.5, 0.36}, 8).Paint(Color::Hex(variant ? 0x7C9A2E : 0x9DB23A), Gloss::Fish);
    // The red filling pokes out of the top end, and the tilt of 50 degrees leaves it in view from
    // above.
    return (fruit + Sphere(0.17f, 5).Move(0, 0.4f, 0).Paint(Palette::Red, Gloss::Fish)).Turn(50, 0, 0);
}

Shape Pieces::Sweetcorn(int variant) {
    const Shape kernel = Box({0.8, 0.9, 0.5}, 0.22f, 1).Taper(0.55f, 1.1f);
    // The fade runs from the middle down to the narrow foot and has to come before the turn, which
    // would lay the kernel across its direction.
    return kernel.Paint(Palette::Yellow.Lighter(0.1f * variant), Gloss::Fish)
        .Fade({}, {0, -0.5, 0}, Palette::Cream)
        .Turn(90, 0, 0);
}

Shape Pieces::Drumstick(int variant) {
    const Shape meat = Lathe({{0, -0.2}, {0.12, -0.18}, {0.3, 0.15}, {0.32, 0.38}, {0.2, 0.56}, {0, 0.6}}, 8)
                           .Paint(Color::Hex(0xD0762F), Gloss::Fish)
                           .Mottle(Color::Hex(0x9A4A1E), 0.3f, variant);
    // Only the small sphere is mirrored, which gives the bone two knobs at its end.
    const Shape bone =
        Cylinder(0.06f, 0.36f, 0, 5).Move(0, -0.33f, 0) + Sphere(0.09f, 5).Move(0.06f, -0.52f, 0).Mirrored();
    return (meat + bone.Paint(Palette::Cream)).Turn(90, 25, 0);
}

Shape Pieces::Crisp(int variant) {
    // A round sheet bent into a saddle, with u as the angle and v as the distance from the middle.
    // At the rim the sides dip to -0.13 (u = 0 gives x = 0.4) and the ends rise to 0.13 (u = 0.25
    // gives z = 0.52).
    const auto saddle = [](float u, float v) {
        const Vec2 at = Vec2::Polar(u * 360, v);
        return Vec3{at.x * 0.4f, 0.13f * (at.y * at.y - at.x * at.x), at.y * 0.52f};
    };
    // A sheet has no thickness, so without the second side the crisp would vanish when it lands
    // face down.
    return Sheet(saddle, 12, 2).Paint(Color::Hex(0xFAD26B)).Mottle(Color::Hex(0xE8A33F), 0.3f, variant).TwoSided();
}

Shape Pieces::Fry(int variant) {
    const Shape stick = Box({0.18, 0.18, 1.1}, 0.04f, 1).Paint(Color::Hex(0xFFD45E), Gloss::Plastic);
    // The stick ends at z = 0.55, just short of the fade's end, so its tip takes nearly the full
    // second colour: red for variant 0, brown for the others.
    return stick.Fade({0, 0, -0.2}, {0, 0, 0.6}, variant ? Color::Hex(0xF0A93A) : Palette::Red);
}

Shape Pieces::PizzaSlice(int variant) {
    const Shape cheese = Slab({{0, -0.55}, {0.42, 0.4}, {-0.42, 0.4}}, 0.1f).Paint(Palette::Egg, Gloss::Plastic);
    const Shape crust = Capsule({-0.38, 0.02, 0.42}, {0.38, 0.02, 0.42}, 0.11f, 6).Paint(Color::Hex(0xD98B3F));
    const Shape round = Flat(Circle(0.1f, 7)).Move(0, 0.06f, 0).Paint(variant == 2 ? Palette::Green : Palette::Tuna);
    const Shape rounds = round.Move(0.14f, 0, 0.16f).Mirrored() + round.Move(0, 0, -0.12f);
    // The toppings are symmetrical in x, so half a turn about z puts the same pattern on the
    // underside, and the slice looks right whichever way it falls.
    return cheese + crust + rounds + rounds.Turn(0, 0, 180);
}

Shape Pieces::Burger(int variant) {
    constexpr Color Bun = Color::Hex(0xE9A04B);
    // The bun halves are open where they face each other; the patty, at 0.52 slightly wider than
    // both, hides that.
    const Shape top = Lathe({{0.5, 0.1}, {0.46, 0.27}, {0.28, 0.42}, {0, 0.46}}, 9).Paint(Bun, Gloss::Plastic);
    const Shape bottom = Lathe({{0, -0.36}, {0.42, -0.34}, {0.49, -0.17}}, 9).Paint(Bun);
    const Shape patty = Cylinder(0.52f, 0.18f, 0, 9).Move(0, -0.09f, 0).Paint(Palette::Chocolate);
    const Shape lettuce =
        Slab(Star(6, 0.6f, 0.5f), 0.06f).Move(0, 0.08f, 0).Paint(variant == 1 ? Palette::Red : Palette::Green);
    // A circle of four sides is a square, whose corners reach 0.66 and stick out of the bun.
    const Shape cheese = Slab(Circle(0.66f, 4), 0.05f).Move(0, 0.02f, 0).Paint(Palette::Yellow);
    // Tipped by 70 degrees and not left standing, so that the layers show from above.
    return (top + bottom + patty + lettuce + cheese).Turn(70, 0, 0);
}
