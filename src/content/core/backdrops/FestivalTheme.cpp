/*
 * Models a night-time set of backdrop pieces and lists them with their colours in one table. The
 * table refers to the modelling functions, so the shapes come into being when a caller asks for
 * them. The pieces are made to be seen from -z: pictures are stacks of thin layers, and details on
 * round bodies are placed just outside the surface they belong to. Symmetric things are modelled
 * on the +x side and mirrored.
 */
#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/core/backdrops/Theme.h"
#include "content/kit/Palette.h"

using namespace Shapes;
using namespace Stage;

namespace {

// The tip of a spark is at distance 1, so scaling makes `radius` exact. The sparks begin at 0.3,
// which leaves the middle empty: a radius of 2.8 gives sparks from 0.84 to 2.8.
Shape Firework(float radius, Color color) {
    const Shape spark = Flat({{0, 0.3}, {0.08, 0.85}, {0, 1}, {-0.08, 0.85}});
    return spark.Ring(12).Turn(-90, 0, 0).Scale(radius).Paint(color, 0);
}

Shape NightView() {
    Shape view = Disc(10, Color::Hex(0x7A4FA8), 28).Fade({0, -5, 0}, {0, 8, 0}, Color::Hex(0x1F2463));
    view += Disc(2.1f, Palette::Paper, 18).Move(5.2f, 5.2f, -0.1f);
    // Every burst has to stay within the sky disc of radius 10. The large one is centred 7.07 from
    // the middle and reaches 9.87, so it has hardly any room to grow.
    view += Firework(2.8f, Palette::Pink).Move(-5, 5, -0.1f) + Firework(1.7f, Palette::Sky).Move(-7.6f, 0.2f, -0.1f);
    view += Firework(1.7f, Palette::Gold).Move(7.6f, 0, -0.1f);
    for (const Vec2 place : {Vec2{-1, 8.6}, {1.8, 7.4}, {8.4, 3}, {-6.8, -3.6}, {6.6, -4}}) {
        view += Cutout(Star(4, 0.55f, 0.2f), Palette::Paper).Move({place, -0.1});
    }
    return view;
}

Shape StarEmblem() {
    return Cutout(Star(5, 1.6f, 0.8f), Palette::Gold);
}

Shape Maple() {
    const Shape trunk = Tube({{0, 2, 0}, {0.6, 5, 0}, {-0.2, 8, 0}}, {0.6f, 0.3f}, 5, 2).Paint(Palette::Brown);
    // One crown serves for all three tufts, scaled and painted anew each time. The top one reaches
    // down to y = 7.7 and so covers the end of the trunk at y = 8.
    const Shape crown = Ellipsoid({2.6, 1.3, 2}, 7);
    return Furnishings::FlowerPot(Palette::Teal) + trunk + crown.Paint(Palette::LanternRed).Move(0, 9, 0) +
           crown.Scale(0.8f).Paint(Palette::Orange).Move(2.2f, 6.9f, 0) +
           crown.Scale(0.7f).Paint(Palette::Yellow).Move(-2, 7.3f, -0.6f);
}

Shape FoxMask() {
    const Shape face = Ellipsoid({4, 3.8, 1.4}, 10) + Ellipsoid({1.5, 1.3, 1.6}, 6).Move(0, -1.6f, -0.9f);
    // The ear is 0.8 thick, so its front is at z = -0.4, and the red inner part at -0.5 lies just
    // before it.
    const Shape ear = Extrude({{0.8, 3}, {3.6, 1.4}, {3.6, 6.4}}, 0.8f) +
                      Cutout({{1.8, 3.2}, {3.2, 2.6}, {3.2, 5.2}}, Palette::LanternRed).Move(0, 0, -0.5f);
    const Shape eye = Cutout(Leaf(1.8f, 0.6f), Palette::Ink).Turn(0, 0, -65).Move(0.8f, 0.3f, -1.5f);
    const Shape cheek = Cutout(Leaf(1.6f, 0.4f), Palette::LanternRed).Turn(0, 0, -85).Move(1.9f, -1, -1.3f);
    return face.Glossy(Gloss::Ceramic) + (ear + eye + cheek).Mirrored() +
           Sphere(0.4f, 5).Paint(Palette::Ink).Move(0, -1.5f, -2.5f);
}

Shape Kite() {
    const Shape half =
        Cutout({{0, 6.5}, {4.4, 2}, {0, 2}}, Palette::Gold) + Cutout({{0, 2}, {4.4, 2}, {0, -4}}, Palette::Teal);
    // The left half is written out instead of mirrored because its two colours differ from those
    // on the right. An edit to the outline has to be made in both halves.
    const Shape other = Cutout({{0, 6.5}, {-4.4, 2}, {0, 2}}, Palette::LanternRed) +
                        Cutout({{0, 2}, {-4.4, 2}, {0, -4}}, Palette::Paper);
    const Shape tail = Tube({{0, -4, 0}, {1.4, -6, 0}, {4, -6, 0}, {6, -7.4, 0}}, 0.14f, 4, 2).Paint(Palette::Paper);
    const Shape bow =
        Cutout({{0, 0}, {0.6, 1}, {-0.6, 1}}, Palette::Pink) + Cutout({{0, 0}, {0.6, -1}, {-0.6, -1}}, Palette::Pink);
    // The row puts the bows at x = 1.6 and 4, y = -6, on the level part of the tail. Moving the
    // tail's points means moving the bows too.
    return (half + other + tail + bow.Row(2, {2.4, 0, 0}).Move(2.8f, -6, -0.2f)).Turn(0, 0, 12).Move(0, 0, -0.3f);
}

Shape Drum() {
    const Shape shell =
        Lathe({{2, -1.6}, {2.5, -0.6}, {2.5, 0.6}, {2, 1.6}}, 12).Paint(Palette::LanternRed, Gloss::Ceramic);
    const Shape skin = Cylinder(2.1f, 3.4f, 0, 12).Paint(Palette::Cream);
    const Shape crest = Cutout(Star(5, 1.2f, 0.6f), Palette::Indigo).Move(0, 0, -1.75f);
    // The crest already faces -z, so it is added after the drum has been laid on its side, and
    // both are then tilted together. The skins end at 1.7 and the crest lies at 1.75, just clear
    // of them. The drum's lowest part sinks into the stand, which is 1.1 high.
    return ((shell + skin).Turn(90, 0, 0) + crest).Turn(15, 20, 0).Move(0, 3.1f, 0) +
           Beam({4.4, 1.1, 3}, Palette::Ink).OnFloor();
}

Shape WishingDoll() {
    const Shape body = Lathe({{1.3, 0}, {2.2, 1}, {2.3, 2.3}, {1.9, 3.7}, {1, 4.6}, {0, 4.8}}, 12);
    const Shape face = Ellipsoid({1.35, 1.05, 0.7}, 7).Paint(Palette::Cream).Move(0, 3.1f, -1.55f);
    const Shape eyes = Disc(0.26f, Palette::Ink, 7).Move(0.5f, 3.25f, -2.27f).Mirrored();
    // At z = -2.32 the stripes clear the belly, whose widest radius is 2.3.
    const Shape stripes = Cutout(Oval(0.16f, 0.55f, 6), Palette::Gold).Row(3, {0.7, 0, 0}).Move(0, 1.4f, -2.32f);
    return body.Paint(Palette::LanternRed, Gloss::Ceramic) + face + eyes + stripes;
}

Shape CandyApples() {
    const Shape apple =
        Sphere(1, 7).Paint(Palette::Tuna, Gloss::Liquid).Move(0, 4, 0) + Lathe({{0.12, 0}, {0.12, 4}}, 4);
    // Apples of radius 1 stand 2.1 apart, which leaves 0.1 between them. The block hides the lower
    // 1.2 of the sticks.
    return Beam({6, 1.2, 2.4}, Palette::Yellow).OnFloor() + apple.Row(3, {2.1, 0, 0});
}

}  // namespace

// The order of `props` matters, as the kitchen ledge picks by stretch number: the doll for 0, the
// drum for 1 and the apples for 2.
const Theme FestivalTheme = {
    .name = "Festival",
    .wall = Color::Hex(0x8A7CD6),
    .wainscot = Color::Hex(0x4A449E),
    .trim = Color::Hex(0xD9483F),
    .floor = Color::Hex(0x7D6BB5),
    .tile = Color::Hex(0x66589F),
    .counter = Color::Hex(0xE3AE74),
    .cloth = Color::Hex(0xE0434F),
    .lantern = Color::Hex(0xFFC43D),
    .roof = Color::Hex(0x2FA39A),
    .view = NightView,
    .emblem = StarEmblem,
    .plant = Maple,
    .ornaments = {FoxMask, Kite},
    .props = {WishingDoll, Drum, CandyApples},
};
