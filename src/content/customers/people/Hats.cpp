/*
 * Builds headwear and face accessories as painted meshes from lathed outlines, extrusions, tubes
 * and blended clay. The hats are modelled upright around the y axis with the rim at y = 0, then
 * passed through `Worn`, which tilts them and lifts them into the head's space. The hood,
 * headphones, glasses and mask skip that step and are placed in the head's space directly. Paint
 * covers the whole shape it is called on, so parts that need another colour are added after the
 * main part is painted.
 */
#include "content/customers/people/Hats.h"

#include "content/customers/people/Anatomy.h"
#include "content/kit/Palette.h"
#include "engine/model/Clay.h"

using namespace Anatomy;
using namespace Palette;
using namespace Shapes;

namespace Hats {
namespace {

constexpr int Sides = 20;

/// Sets a hat modelled with its rim at y = 0 on the head, pushed back to show the brow.
Shape Worn(const Shape& hat, float height = 2.1f, float tilt = 0) {
    // The turn comes before the move, so the hat pivots about the centre of its rim. In the other
    // order it would swing about the head's origin and shift off its place.
    return hat.Turn(-13, 0, tilt).Move(0, height, -0.3f);
}

// The outline ends on the axis, so the top is closed while the bottom stays open. Crown(4.8, 4.2)
// is 4.8 wide at the rim, 4.32 at height 2.1 and 2.64 at about 3.7.
Shape Crown(float radius, float height) {
    return Lathe(
        Smooth({{radius, 0}, {radius * 0.9f, height * 0.5f}, {radius * 0.55f, height * 0.88f}, {0, height}}, 2), Sides);
}

// The outline runs out along the underside and back over the top, leaving the inner edge open at
// 3.8, inside the crowns used here. The edge takes the full droop and the middle 0.3 of it, so a
// droop of 0.5 lowers them by 0.5 and 0.15. Keep `radius` above 4.3, or the middle points pass the
// outer ones and the outline folds back.
Shape Brim(float radius, float droop = 0) {
    const float middle = (radius + 4) / 2;
    return Lathe({{3.8, -0.15},
                  {middle, -0.15 - droop * 0.3},
                  {radius - 0.15f, -0.17 - droop},
                  {radius, -droop},
                  {radius - 0.15f, 0.17 - droop},
                  {middle, 0.2 - droop * 0.3},
                  {3.8, 0.25}},
                 Sides + 4);
}

Shape Band(float radius, float height, Color color) {
    return Lathe(Rounded({{radius - 0.6f, 0}, {radius, 0}, {radius - 0.1f, height}, {radius - 0.7f, height}}, 0.25f),
                 Sides)
        .Paint(color, Gloss::Cloth);
}

// The centre lies 3.7 ahead of the axis, inside the crown, so the back part is buried and only the
// front shows.
Shape Peak(Color color, float gloss) {
    return Ellipsoid({3.7, 0.28, 3}, 14).Bend(11).Move(0, 0.3f, 3.7f).Paint(color, gloss);
}

Shape Badge(float radius) {
    return Extrude(Star(5, radius, radius * 0.52f), 0.3f, 0.1f, 1).Paint(Gold, Gloss::Metal);
}

}  // namespace

Shape Beret(Color color) {
    const Shape felt = Lathe(Smooth({{3.6, 0}, {5.1, 0.8}, {4.3, 1.9}, {0, 2.5}}), Sides) +
                       Capsule({0, 2.3, 0}, {0.2, 3.1, 0}, 0.25f, 6);
    // The last move is applied after `Worn`, so it slides the tilted beret sideways along the
    // head's own axis.
    return Worn(felt.Paint(color, Gloss::Cloth), 3.1f, -14).Move(0.7f, 0, 0);
}

Shape Beanie(Color color, Color band) {
    return Worn(
        (Crown(4.8f, 4.2f) + Sphere(0.9f, 8).Move(0, 4.7f, 0)).Paint(color, Gloss::Cloth) + Band(5.1f, 1.4f, band),
        1.7f);
}

Shape BaseballCap(Color color, Color peak) {
    const Shape dome = Crown(4.85f, 3.7f).Paint(color, Gloss::Cloth) + Sphere(0.4f, 6).Move(0, 3.7f, 0).Paint(peak);
    // The 22 degree turn is made before `Worn`, so the peak points to one side while the cap still
    // leans back with the head. The badge at z = 4.4 just clears the dome, whose radius is 4.85 *
    // 0.9 = 4.365 at half height.
    return Worn((dome + Peak(peak, Gloss::Cloth) + Badge(0.95f).Turn(-22, 0, 0).Move(0, 1.8f, 4.4f)).Turn(0, 22, 0),
                1.9f);
}

Shape PeakedCap(Color color, Color band) {
    const Shape top = Lathe(Smooth({{4.3, 1}, {5.4, 2.4}, {4.6, 3.2}, {0, 3.6}}), Sides).Paint(color, Gloss::Cloth);
    // The badge leans the opposite way to the baseball cap's because this top widens upwards, from
    // 4.3 to 5.4, where it sits.
    return Worn(top + Band(4.75f, 1.3f, band) + Peak(Charcoal, Gloss::Ceramic).Scale(1, 1, 0.88f) +
                Badge(1.05f).Turn(12, 0, 0).Move(0, 2.1f, 5.4f));
}

Shape HardHat(Color color) {
    // The arc has radius 1, so the scale sets its reach: 3.9 matches the crown's height. The turn
    // makes it run from front to back instead of from side to side.
    const Shape ridge = Sweep(RoundedRect(1.3f, 0.7f, 0.3f, 2), Arc(1, 10, 170, 9), {0.22f}, 1)
                            .Scale(4.65f, 3.9f, 4.65f)
                            .Turn(0, 90, 0);
    return Worn(
        (Crown(4.8f, 3.9f) + Brim(5.4f).Scale(1, 1.3f, 1.1f).Move(0, 0, 0.4f) + ridge).Paint(color, Gloss::Ceramic));
}

Shape FireHelmet() {
    // Stretching the brim and moving it back makes it longer behind: it reaches 5.9 * 1.15 + 0.9 =
    // 7.7 at the back but only 5.9 in front.
    const Shape shell =
        (Crown(4.8f, 4.3f) + Brim(5.9f, 0.5f).Scale(1, 1.2f, 1.15f).Move(0, 0, -0.9f)).Paint(Red, Gloss::Ceramic);
    const Outline shield = RoundedLoop({{-1.4, 0}, {1.4, 0}, {1.7, 2.4}, {0, 3.6}, {-1.7, 2.4}}, 0.4f);
    const Shape plate =
        Extrude(shield, 0.4f, 0.12f, 1).Paint(Gold, Gloss::Metal) + Badge(1).Paint(Red).Move(0, 1.6f, 0.2f);
    return Worn(shell + plate.Turn(-10, 0, 0).Move(0, 0.3f, 4.9f));
}

Shape CowboyHat(Color color, Color band) {
    // The outline falls from 4.3 to 3.6 towards the axis, which dents the top.
    const Shape crown = Lathe(Smooth({{4.5, 0}, {4, 2.6}, {3, 4.3}, {1.5, 4.2}, {0, 3.6}}, 2), Sides);
    // The fourth power keeps the brim nearly flat near the crown and curls up the sides: x = 3.7
    // rises by 0.14, x = 7.4 by the full 2.2. Front and back stay low because x is near 0 there.
    const Shape brim =
        Brim(7.4f).Warp([](Vec3 p) { return p.WithY(p.y + std::pow(std::abs(p.x) / 7.4f, 4.0f) * 2.2f); });
    return Worn((crown + brim).Paint(color, Gloss::Cloth) + Band(4.6f, 1.1f, band), 2.4f);
}

Shape SunHat(Color color, Color band) {
    // One wave is about 9 units long, so the brim rises by 0.3 at x = 0 and sinks by 0.3 near x =
    // 4.5 on either side.
    const Shape brim = Brim(7.8f, 0.7f).Warp([](Vec3 p) { return p.WithY(p.y + 0.3f * std::cos(p.x * 0.7f)); });
    const Shape straw = (Crown(4.7f, 3.5f) + brim).Paint(color, Gloss::Cloth);
    // The flower's turn of 35 degrees matches its direction from the axis, atan(2.9 / 4.1), so it
    // faces outwards. It is 5.0 from the axis, just outside the band.
    return Worn(straw + Band(4.85f, 1.3f, band) + Flower(White, 1.3f).Turn(-15, 35, 0).Move(2.9f, 1.3f, 4.1f), 2.7f, 6);
}

Shape WizardHat(Color color) {
    // The bend grows with the cube of the height, so the base stays on the brim while the tip, at
    // 7.6, moves 3.1 sideways and drops 0.9.
    const Shape cone = Lathe(Smooth({{4.5, 0}, {3.2, 2.4}, {1.7, 5}, {0.2, 7.6}}, 2), 14).Warp([](Vec3 p) {
        return Vec3{p.x + p.y * p.y * p.y * 0.007f, p.y - p.y * p.y * 0.015f, p.z};
    });
    // These are placed by hand on the bent cone, the second near its tip. Change the warp above
    // and they must be moved too.
    const Shape stars = Badge(0.9f).Turn(-28, 0, 10).Move(-0.4f, 2.4f, 3.25f) + Badge(0.8f).Move(3.4f, 6.5f, 0.2f);
    return Worn((cone + Brim(6.6f, 0.3f)).Paint(color, Gloss::Cloth) + Band(4.6f, 1, Gold) + stars, 2.5f);
}

Shape SailorCap() {
    const Shape rim = Lathe(Rounded({{3.5, 0}, {4, 0}, {4.6, 2}, {4.1, 2.1}, {3.7, 0.8}}, 0.25f), Sides);
    return Worn((rim + Crown(3.8f, 2.9f)).Paint(White, Gloss::Cloth) + Band(4.25f, 0.6f, Blue), 3.1f, 10)
        .Move(-0.4f, 0, 0);
}

Shape ChefHat() {
    Clay puff = Clay().Ball({0, 5.2, 0}, 2.8f).Blend(0.35f);
    // Neighbouring balls have centres 2.9 apart and radii of 2.1, so they overlap and leave no
    // gaps in the ring.
    for (int i = 0; i < 6; ++i) puff.Ball(Quat::Euler(0, i * 60.0f, 0) * Vec3{0, 4.3, 2.9}, 2.1f);
    return Worn((puff.Mesh(600) + Band(4.4f, 3, White)).Paint(White, Gloss::Cloth), 2.4f);
}

Shape Headband(Color color, Color spot) {
    // Moved off the origin first, so that the turns below swing it about its inner end and the two
    // ends fan out from one point.
    const Shape knot = Ellipsoid({1.2, 0.5, 0.35}, 7).Move(1, 0, 0);
    const Shape ends = (knot.Turn(0, 0, 55) + knot.Turn(0, 0, 0)).Move(4.6f, 0.7f, 0.5f).Paint(color, Gloss::Cloth);
    return Worn(Band(4.9f, 1.3f, color) + ends + Bead({0, 0.65}, {0.5, 0.5}, spot).Move(0, 0, 4.85f), 1.5f);
}

Shape CatHood(Color fur) {
    Clay hood = Clay().Paint(fur, Gloss::Cloth).Egg({0, 0.1, -0.3}, {5.6, 5, 4.9});
    // Mirroring stays on through the ears and their pink hollows, and is turned off for the
    // centred part. The ears must come before the hollows that are cut into them.
    hood.Mirror().Blend(0.6f).Limb({3, 3.5, 0}, {4.2, 6.4, 0.2}, 1.9f, 0.4f);
    hood.Carve().Blend(0.25f).Paint(Pink, Gloss::Cloth).Limb({3.4, 4.6, 1.7}, {4.05, 6, 0.95}, 0.85f, 0.35f);
    hood.Mirror(false).Blend(0.6f).Paint(Cream, Gloss::Cloth).Egg({0, -0.9, 3.2}, {4.5, 3.5, 3.9});
    const Shape whiskers = Stroke({{2.7, -1.3}, {3.3, -1.1}, {3.8, -1.05}}, {0.06f}, Ink) +
                           Stroke({{2.7, -1.8}, {3.3, -1.85}, {3.8, -2}}, {0.06f}, Ink);
    const Shape stripe = Ellipsoid({0.35, 1.2, 0.25}, 6).Turn(-50, 0, 0).Move(0, 3.95f, 2.75f).Paint(fur.Darker(0.25f));
    // The middle stripe is added once and the turned copy is mirrored, which gives three stripes.
    return hood.Mesh(1500) + OnFace(whiskers).Mirrored() + stripe + stripe.Turn(0, 25, 0).Move(0, -0.08f, 0).Mirrored();
}

Shape Headphones(Color color) {
    const Shape cup =
        Cylinder(1.5f, 1.3f, 0.5f, 12).Turn(0, 0, 90).Move(5.5f, -0.5f, 0.4f).Paint(color, Gloss::Plastic);
    return cup.Mirrored() + Tube(Arc(5.7f, 0, 180, 9), 0.38f, 6, 2).Move(0, -0.2f, 0.4f).Paint(White, Gloss::Plastic);
}

Shape Spectacles(Color frame) {
    // The inner edge is at 1.85 - 1.35 = 0.5, exactly where the bridge below ends. Move or resize
    // the rim and the bridge must follow.
    const Shape rim = Torus(1.35f, 0.12f, 16, 4).Turn(90, 14, 0).Move(1.85f, -0.2f, 4.25f);
    const Shape arm = Tube({{3.15, 0, 3.9}, {4.25, 0.1, 2.4}, {4.6, 0, 0.4}}, 0.1f, 4, 2);
    return ((rim + arm).Mirrored() + Capsule({-0.5, 0, 4.55}, {0.5, 0, 4.55}, 0.11f, 4)).Paint(frame, Gloss::Metal);
}

Shape Sunglasses() {
    const Outline lens = RoundedLoop({{0.3, 0.8}, {3.5, 0.9}, {3.1, -1.3}, {0.7, -1.3}}, 0.7f, 3);
    const Shape glint = Capsule({1.3, -0.6, 0.16}, {2, 0.4, 0.16}, 0.09f, 4).Paint(Sky);
    const Shape front = Extrude(lens, 0.3f, 0.1f, 1).Paint(Charcoal, Gloss::Liquid) + glint;
    // It starts at x = 0, so the arm and its mirror image meet in the middle and also form the
    // bridge.
    const Shape arm =
        Tube({{0, 0.45, 4.7}, {3.3, 0.6, 3.9}, {4.6, 0.2, 0.4}}, 0.15f, 4, 2).Paint(Charcoal, Gloss::Liquid);
    return (front.Turn(0, 13, 0).Move(0, 0, 4.75f) + arm).Mirrored();
}

Shape BanditMask() {
    const Outline band = Symmetric(Smooth({{0, 0.5}, {1.8, 1}, {4.1, 0.5}, {4.15, -0.7}, {2, -1.45}, {0, -0.7}}, 2));
    const Shape hole = Patch(Oval(0.95f, 1.02f, 14), White).Move(1.85f, -0.25f, 0.02f);
    // `Refine` adds vertices before `OnFace`, so the large flat patch can follow the curve of the
    // face. The small z offsets keep the white holes in front of the dark band.
    return OnFace(Patch(band, Charcoal).Refine(0.7f).Move(0, 0, -0.02f) + hole.Mirrored());
}

Shape Flower(Color color, float radius) {
    // Petals are laid out around the y axis and then turned to face +z. Each reaches 0.55 + 0.45 =
    // 1, so the final scale is the flower's true radius.
    const Shape petals = Ellipsoid({0.36, 0.14, 0.45}, 6).Move(0, 0, 0.55f).Ring(5).Turn(90, 0, 0).Paint(color);
    return (petals + Bead({}, {0.3, 0.3}, Yellow).Move(0, 0, 0.08f)).Scale(radius);
}

}  // namespace Hats
