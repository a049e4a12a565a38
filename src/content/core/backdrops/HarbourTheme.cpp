/*
 * Models a seaside set of backdrop pieces and binds them to a palette in one table. The entries
 * are functions, called when the room is dressed, so the table itself holds no geometry. Round
 * things such as the ring and the wheel are built lying flat around the y axis, where copies are
 * easily set in a circle, and are stood up to face -z at the end. The order of paint, slot and
 * addition matters throughout, because a call affects just the parts joined before it.
 */
#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/core/backdrops/Theme.h"
#include "content/kit/Palette.h"

using namespace Shapes;
using namespace Stage;

namespace {

constexpr Color Sea = Color::Hex(0x2E9BD6), Rope = Color::Hex(0xE3C48C);

Shape FishShape(Color color) {
    const Shape body = Cutout(Oval(1.15f, 0.7f, 10), color) + Cutout({{0.8, 0}, {1.9, -0.7}, {1.9, 0.7}}, color);
    // The fish reaches from -1.15 to 1.9 in x because of its tail. The last move shifts it by
    // -0.35 so that the whole, rather than the body, is centred.
    return (body + Disc(0.14f, Palette::Ink, 5).Move(-0.6f, 0.15f, -0.03f)).Move(-0.35f, 0, 0);
}

Shape Sailboat() {
    return Cutout({{-2, 0.9}, {-1.4, 0}, {1.4, 0}, {2, 0.9}}, Palette::LanternRed) +
           Cutout({{0.1, 1.2}, {1.9, 1.2}, {0.1, 4.6}}, Palette::White) +
           Cutout({{-1.6, 1.2}, {-0.15, 1.2}, {-0.15, 3.8}}, Palette::Gold);
}

Shape SeaView() {
    const Shape sky = Disc(10, Color::Hex(0xFFF3D6), 28).Fade({0, -1, 0}, {0, 9, 0}, Color::Hex(0x8FD8FA));
    Outline water;
    // The arc is the lower half of a circle with the sky's radius of 10, so the sea fills the disc
    // up to a horizon at y = 0. Both radii have to change together.
    for (const Vec3 point : Arc(10, 180, 360, 15)) water.push_back(point.XY());
    const Shape cloud = Cutout(Oval(2.2f, 0.7f, 10), Palette::White) + Disc(1, Palette::White, 10).Move(-0.3f, 0.6f, 0);
    // The two ripples lie 13 apart and differ by 1 in height, so after the move below they are at
    // y = -2.9 and -1.9.
    const Shape ripple = Cutout(Oval(1.2f, 0.14f, 6), Palette::White).Row(2, {13, 1, 0});
    return sky + Cutout(water, Sea).Move(0, 0, -0.1f) + Disc(1.6f, Palette::Gold).Move(-5.4f, 5.4f, -0.1f) +
           cloud.Move(3.4f, 7, -0.1f) + cloud.Scale(0.7f).Move(-7.2f, 2.6f, -0.2f) +
           Sailboat().Scale(0.85f).Move(7.2f, -0.4f, -0.2f) + ripple.Move(0, -2.4f, -0.2f);
}

Shape FishEmblem() {
    return FishShape(Palette::White);
}

Shape Palm() {
    const Shape trunk = Tube({{0, 2, 0}, {0.4, 5, 0}, {0, 8.4, 0}}, {0.6f, 0.4f}, 5, 2).Paint(Palette::Grain);
    // The frond is 5.2 long and centred at x = 2.2, so its inner end reaches past the trunk's axis
    // and the six copies meet there.
    const Shape frond = Ellipsoid({2.6, 0.2, 0.9}, 6).Bend(3.5f).Turn(0, 0, 15).Move(2.2f, 9, 0);
    return Furnishings::FlowerPot(Palette::Orange) + trunk + frond.Ring(6).Paint(Palette::Green);
}

Shape LifeRing() {
    // The sign of x * z splits the ring into four quarters, equal for opposite ones. It relies on
    // the ring still lying flat, so the painting has to come before the turns.
    const auto quarters = [](Vec3 point) { return point.x * point.z; };
    const Shape ring = Torus(4, 1.3f, 16, 6).Paint(Palette::White).PaintIn(quarters, Palette::LanternRed);
    // The first turn stands the ring up; the second, by 45 degrees, brings the coloured quarters
    // to the top, bottom and sides.
    return (ring + Torus(5.6f, 0.2f, 12, 4).Paint(Rope)).Turn(90, 0, 0).Turn(0, 0, 45).Move(0, 0, -1);
}

Shape ShipWheel() {
    // The spoke is tipped from y onto x before it is repeated around y. Its end at 6.6 passes the
    // rim, whose outer edge is at 4.8, and forms a handle.
    const Shape spoke = Lathe({{0.3, 0}, {0.3, 5}, {0.55, 6}, {0, 6.6}}, 5).Turn(0, 0, 90).Ring(8);
    const Shape wheel = (spoke + Torus(4.2f, 0.6f, 16, 5)).Paint(Palette::DarkWood);
    return (wheel + Sphere(1.1f, 6).Paint(Palette::Gold, Gloss::Metal)).Turn(90, 0, 0).Move(0, 0, -0.8f);
}

Shape Lighthouse() {
    const Shape tower = Lathe({{1.7, 0}, {1.1, 4.6}, {1.5, 4.7}, {1.5, 5}, {0, 5}}, 9).Paint(Palette::White);
    const Shape lamp = Lathe({{0.8, 5}, {0.8, 6}}, 9).Paint(Palette::Gold).Slot(GlowSlot);
    // The stripes go on before the lamp and roof are added, so those keep plain colours. The lamp
    // alone is in the glowing slot.
    return tower.Stripes(Vec3::Up, 2.2f, 1.1f, Palette::LanternRed, 1) + lamp +
           Lathe({{1.3, 6}, {0, 7.2}}, 9).Paint(Palette::LanternRed);
}

Shape FishCrate() {
    const Shape fish = Ellipsoid({0.7, 1.8, 0.45}, 6) + Extrude({{0, 1.3}, {0.9, 2.7}, {-0.9, 2.7}}, 0.25f);
    // The fish are centred 0.2 above the crate's top at 2.4, so their lower halves are sunk in it
    // and the tails point up.
    return Beam({6, 2.4, 4}, Palette::Grain).OnFloor() + Panel(6, 0.25f, Palette::DarkWood).Move(0, 1.2f, -2.05f) +
           fish.Turn(0, 0, -18).Row(3, {1.7, 0, 0.4}).Move(0, 2.6f, 0).Paint(Palette::Sky, Gloss::Fish);
}

Shape Crab() {
    const Shape claw =
        Capsule({1.6, 1.3, 0}, {2.7, 2.6, -0.3}, 0.25f, 4) + Ellipsoid({0.7, 0.9, 0.5}, 6).Move(2.8f, 3.2f, -0.3f);
    const Shape legs = Capsule({1.5, 1, 0}, {2.7, 0.2, 0}, 0.2f, 4).Row(2, {0, 0, 1.1});
    const Shape eye = Sphere(0.42f, 5).Move(0.6f, 2.6f, -0.6f) + Disc(0.2f, Palette::Ink, 6).Move(0.6f, 2.6f, -1.04f);
    const Shape shell = Ellipsoid({2, 1.15, 1.5}, 8).Move(0, 1.3f, 0) + (claw + legs).Mirrored();
    // The eyes are added after the shell is painted, or they would take its colour. The pupils at
    // z = -1.04 lie just before the eyeballs, which end at -1.02.
    return shell.Paint(Palette::Roe, Gloss::Ceramic) + eye.Mirrored();
}

}  // namespace

// `props` goes by stretch number here too: lighthouse 0, crate 1, crab 2.
const Theme HarbourTheme = {
    .name = "Harbour",
    .wall = Color::Hex(0xFFE7A0),
    .wainscot = Color::Hex(0x3C8BD0),
    .trim = Color::Hex(0xFFF6E4),
    .floor = Color::Hex(0xE9F3F4),
    .tile = Color::Hex(0x9CCDE8),
    .counter = Color::Hex(0xE6B67C),
    .cloth = Color::Hex(0x2767B5),
    .lantern = Color::Hex(0xFF8A3D),
    .roof = Color::Hex(0xE8683C),
    .view = SeaView,
    .emblem = FishEmblem,
    .plant = Palm,
    .ornaments = {LifeRing, ShipWheel},
    .props = {Lighthouse, FishCrate, Crab},
};
