/*
 * Models the reward shapes by joining simple solids, each painted by its material. The gift and
 * the chest come as separate bodies and lids, so that a lid can move by itself. The two halves fit
 * only through shared measures: `GiftRim` for the gift, `ChestHinge` and the matching strap
 * positions for the chest.
 */
#include "content/progression/Treasures.h"

#include "content/kit/Models.h"

using namespace Shapes;

namespace {

constexpr Color Brass = Color::Hex(0xFFC42E);
constexpr Color Wrapping = Palette::LanternRed;
constexpr Color Lacquer = Color::Hex(0xC9622F);

/// A band of ribbon round a box of this size, both ways.
Shape RibbonCross(Vec3 box) {
    // The band stands out by 0.015 on each side. The second band is the first one turned, so the
    // box must be as wide as it is deep, as both the gift's body and its lid are.
    const Shape band = Box({0.2f, box.y + 0.03f, box.z + 0.03f}, 0.05f, 1);
    return (band + band.Turn(0, 90, 0)).Paint(Palette::Gold, Gloss::Ceramic);
}

Shape Bow() {
    const Outline strip = RoundedRect(0.05f, 0.2f, 0.02f, 1);
    const std::vector<Vec3> loop{{0.03, 0, 0},    {0.14, 0.24, 0}, {0.36, 0.34, 0},
                                 {0.46, 0.17, 0}, {0.3, 0.03, 0},  {0.04, -0.02, 0}};
    // Only the right half is modelled; mirroring adds the left. Both ends of the loop lie near the
    // middle, where the knot covers them.
    const Shape wing = Tube(loop, {0.04f, 0.075f, 0.08f, 0.04f}, 8).Scale(1, 1, 1.7f);
    const Shape tail = Sweep(strip, {{0, 0.02, 0}, {0.14, 0.02, -0.2}, {0.26, -0.01, -0.4}}, {0.6f, 1});
    return (wing.Mirrored() + tail.Mirrored() + Ellipsoid({0.11, 0.11, 0.14}).Move(0, 0.05f, 0))
        .Paint(Palette::Gold, Gloss::Ceramic);
}

/// The outline of the lid from the side, as a half oval that lies on y 0.
Outline Dome(float depth, float height) {
    Outline outline;
    for (int step = 0; step <= 10; ++step) {
        // Ten steps of 18 degrees run from the front edge over the top, reached at step 5, to the
        // back edge.
        outline.push_back({depth / 2 * Math::CosDeg(18.f * step), height * Math::SinDeg(18.f * step)});
    }
    return outline;
}

}  // namespace

Shape Treasures::Key() {
    // The ring tops out at 0.8 + 0.52 + 0.19 = 1.51 and the shaft ends at -1.32 - 0.17 = -1.49,
    // which makes the length of 3. The jewel rises slightly above that.
    const Shape bow = Torus(0.52f, 0.19f, 18, 8).Turn(90, 0, 0).Move(0, 0.8f, 0);
    const Shape shaft = Capsule({0, 0.2, 0}, {0, -1.32, 0}, 0.17f) + Torus(0.19f, 0.1f, 10, 6).Move(0, 0.02f, 0);
    const Shape teeth = Box({0.7, 0.26, 0.24}, 0.09f, 1).Move(0.32f, -1.18f, 0) +
                        Box({0.56, 0.24, 0.24}, 0.09f, 1).Move(0.26f, -0.76f, 0);
    const Shape jewel = Ellipsoid({0.24, 0.24, 0.2}, 8).Move(0, 1.36f, 0).Paint(Palette::LanternRed, Gloss::Liquid);
    return (bow + shaft + teeth).Paint(Brass, Gloss::Metal) + jewel;
}

Shape Treasures::Crystal() {
    const Shape gem = Lathe({{0, -1.05}, {1, 0.3}, {0.58, 0.85}, {0, 0.85}}, 8).Faceted();
    return gem.Paint(Color::Hex(0x9A3DF0), Gloss::Liquid).Fade({0, -0.6, 0}, {0, 0.9, 0}, Color::Hex(0xE9B8FF));
}

Shape Treasures::StarAward() {
    Clay clay = Clay().Paint(Brass, Gloss::Ceramic).Blend(0.25f).Ball({}, 1.35f);
    // Five tips 72 degrees apart, from 90 to 378. Ending at 450 would put the last tip on the
    // first.
    for (const Vec3& tip : Arc(2.3f, 90, 378, 5)) clay.Limb({}, tip, 1.2f, 0.32f);
    // Flattened before the cheeks and face are added, so their positions are those of the squashed
    // body: the ball's 1.35 becomes about 0.74 in depth.
    const Shape body = clay.Mesh(2400)
                           .Scale(1, 1, 0.55f)
                           .Blush({0.8, -0.2, -0.65}, 0.45f, Palette::Salmon)
                           .Blush({-0.8, -0.2, -0.65}, 0.45f, Palette::Salmon);
    const Shape eyes = Ellipsoid({0.15, 0.25, 0.1}).Move(0.48f, 0.25f, -0.78f).Mirrored();
    const Shape smile = Tube(Arc(0.3f, 200, 340), 0.06f).Move(0, -0.08f, -0.84f);
    return (body + (eyes + smile).Paint(Palette::Ink, Gloss::Liquid)).Turn(20, 0, 0);
}

Shape Treasures::GiftBody() {
    constexpr Vec3 Size{1, 2 * GiftRim, 1};
    const Shape dot = Ellipsoid({0.055, 0.055, 0.012}, 10).Paint(Palette::Cream);
    // Three dots, mirrored and then repeated on four sides, make 24.
    const Shape dots = dot.Row(3, {0.05, 0.24, 0}).Move(0.3f, -0.04f, -0.5f).Mirrored().Ring(4);
    // The box itself is solid; a dark slab just above its rim makes it look open.
    const Shape inside =
        Slab(RoundedRect(0.8f, 0.8f, 0.08f), 0.04f).Move(0, GiftRim + 0.01f, 0).Paint(Wrapping.Darker(0.4f));
    return Box(Size, 0.07f, 3).Paint(Wrapping, Gloss::Plastic) + RibbonCross(Size) + dots + inside;
}

Shape Treasures::GiftLid() {
    constexpr Vec3 Size{1.12, 0.26, 1.12};
    // The lid spans -0.09 to 0.17 about the rim and overhangs the body by 0.06 on each side, so no
    // gap shows when it is shut.
    return (Box(Size, 0.07f, 3).Paint(Wrapping.Lighter(0.1f), Gloss::Plastic) + RibbonCross(Size)).Move(0, 0.04f, 0) +
           Bow().Move(0, 0.2f, 0);
}

Shape Treasures::ChestBody() {
    const Shape planks = Box({13, 6, 8.6}, 0.6f)
                             .Move(0, 3, 0)
                             .Paint(Lacquer, Gloss::Plastic)
                             .Stripes(Vec3::Up, 2, 0.2f, Lacquer.Darker(0.35f));
    // Width and position match the straps of the lid, so that they run on across the joint.
    const Shape straps = Box({1.7, 6.2, 9.2}, 0.4f, 1).Move(4.6f, 3, 0).Mirrored();
    const Shape rims = Box({13.8, 1.1, 9.4}, 0.45f, 1).Row(2, {0, 5, 0}).Move(0, 3, 0);
    const Shape plate = Box({3.2, 3.6, 1}, 0.5f).Move(0, 4.6f, -4.7f);
    const Shape keyhole = (Sphere(0.55f, 6) + Box({0.5, 1.1, 0.8}, 0.15f, 1).Move(0, -0.6f, 0)).Move(0, 4.9f, -4.95f);
    // The lower half is buried in the solid planks; the upper half heaps up to 7.6, below the
    // closed lid's dome.
    const Shape hoard = Ellipsoid({5.6, 1.6, 3.4}, 8).Move(0, 6, 0).Paint(Palette::Egg, Gloss::Metal);
    return planks + (straps + rims + plate).Paint(Brass, Gloss::Metal) + keyhole.Paint(Palette::Ink) + hoard;
}

Shape Treasures::ChestLid() {
    const Shape planks =
        Extrude(Dome(8.6f, 4), 13, 0.4f, 1).Turn(0, 90, 0).Paint(Lacquer.Lighter(0.08f), Gloss::Plastic);
    const Shape straps = Extrude(Dome(9.2f, 4.35f), 1.7f, 0.3f, 1).Turn(0, 90, 0).Move(4.6f, 0, 0).Mirrored();
    const Shape rim = Box({13.8, 0.9, 9.4}, 0.4f, 1).Move(0, 0.5f, 0);
    // Modelled centred over the chest, then shifted so that the straps' back edge, at 9.2 / 2 =
    // 4.6, falls on the hinge. Placing the lid at `ChestHinge` undoes the shift.
    return (planks + (straps + rim).Paint(Brass, Gloss::Metal)).Move(0, 0, -ChestHinge.z);
}
