/*
 * Models the pieces of one backdrop from primitive shapes and hands them over as a table. The
 * table at the end holds colours next to the functions themselves, not finished shapes, so no
 * geometry is built until a caller invokes an entry. `Flower` is the shared building block: the
 * view, the emblem, the tree, the doll and the boxes all use it at different sizes. Pieces face
 * -z, so a layer meant to be seen in front of another gets the smaller z.
 */
#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/core/backdrops/Theme.h"
#include "content/kit/Palette.h"

using namespace Shapes;
using namespace Stage;

namespace {

constexpr Color Petal = Color::Hex(0xFF9DBB), Plum = Color::Hex(0x8A3D6B);

Shape Flower(float radius, Color color) {
    const Shape petals = Flat(Oval(0.36f, 0.5f, 6)).Move(0, 0, 0.52f).Ring(5).Turn(-90, 0, 0).Paint(color, 0);
    return (petals + Disc(0.22f, Palette::Gold, 5).Move(0, 0, -0.05f)).Scale(radius);
}

Shape MountainView() {
    const Shape sky = Disc(10, Color::Hex(0xFFF0DC), 28).Fade({0, -3, 0}, {0, 10, 0}, Color::Hex(0xA9DDF7));
    // The lower corners lie on the rim of the sky disc of radius 10, for example (-7, -7) at 9.9,
    // so the mountain fills the disc without sticking out.
    const Shape peak =
        Cutout({{-9.6, -2.6}, {-7, -7}, {0, -10}, {7, -7}, {9.6, -2.6}, {5.6, 3}, {3.2, 3}}, Color::Hex(0x8FA3DE));
    const Shape snow =
        Cutout({{0.6, 1.8}, {3, 0.6}, {4.4, 1.5}, {6, 0.4}, {6.8, 1.3}, {5.6, 3}, {3.2, 3}}, Palette::White);
    const Shape branch = Tube({{-9.6, 2, 0}, {-6, 5, 0}, {-2, 6.6, 0}, {3.6, 8, 0}}, {0.35f, 0.12f}, 4, 2);
    Shape view = sky + peak.Move(0, 0, -0.1f) + snow.Move(0, 0, -0.2f) + branch.Paint(Palette::Brown).Move(0, 0, -0.2f);
    for (const Vec2 place : {Vec2{-7.6, 2.2}, {-6.4, 5.6}, {-4.2, 4.6}, {-2.6, 7.6}, {0.2, 6.4}, {3, 8}, {6.4, 5.8}}) {
        // The turn depends on x, so that the blossoms do not all point the same way: x = 3 gives
        // 60 degrees.
        view += Flower(1.15f, Petal).Turn(0, 0, place.x * 20).Move({place, -0.6});
    }
    return view;
}

Shape FlowerEmblem() {
    return Flower(1.5f, Palette::White);
}

// The trunk starts at y = 2, below the soil of the pot at 2.75, so no gap shows at its foot.
Shape CherryTree() {
    const Shape trunk = Tube({{0, 2, 0}, {-0.6, 5, 0}, {0.4, 8, 0}}, {0.6f, 0.3f}, 5, 2).Paint(Palette::Brown);
    const Shape puff = Ellipsoid({2.4, 1.9, 2}, 7);
    return Furnishings::FlowerPot(Palette::Porcelain) + trunk + puff.Paint(Petal).Move(0, 9.4f, 0) +
           puff.Scale(0.75f).Move(2.2f, 7.6f, -0.4f).Mirrored().Paint(Petal.Lighter(0.35f)) +
           Flower(0.8f, Palette::White).Move(0.4f, 9.4f, -2.1f);
}

Shape Fan() {
    Shape fan = Disc(0.7f, Palette::Gold, 8).Move(0, 0, -0.7f);
    // Nine leaves go from -64 to 64 degrees. A leaf spans about 16 degrees, so the step of 16
    // makes neighbours meet; change both together. Comparing the remainder with 0 also works for
    // negative pleats, where -3 % 2 is -1.
    for (int pleat = -4; pleat <= 4; ++pleat) {
        const Color color = pleat % 2 == 0 ? Palette::Paper : Palette::LanternRed;
        const Shape leaf = Cutout({{-0.45, 3}, {0.45, 3}, {1.3, 9}, {0, 9.3}, {-1.3, 9}}, color);
        fan +=
            (leaf.Move(0, 0, -0.4f) + Panel(0.3f, 4, Palette::DarkWood).Move(0, 1.2f, -0.2f)).Turn(0, 0, pleat * 16.f);
    }
    return fan.Move(0, -4, 0);
}

Shape Parasol() {
    // Each band starts at the radius and height where the last one ended, so the canopy stays
    // closed. The turn afterwards points its tip to -z.
    const Shape canopy = Lathe({{6.5, 0}, {4.6, 0.8}}, 14).Paint(Plum) + Lathe({{4.6, 0.8}, {3.4, 1.3}}, 14) +
                         Lathe({{3.4, 1.3}, {0.6, 2.2}}, 14).Paint(Petal) +
                         Lathe({{0.6, 2.2}, {0.5, 3}, {0, 3.1}}, 6).Paint(Palette::Gold);
    return canopy.Turn(-90, 0, 0);
}

Shape Dumplings() {
    const Shape ball = Sphere(0.8f, 6);
    const Shape skewer = Lathe({{0.1, 0}, {0.1, 7}}, 4).Paint(Palette::Bamboo) +
                         ball.Paint(Palette::Avocado).Move(0, 3.4f, 0) + ball.Paint(Palette::White).Move(0, 4.8f, 0) +
                         ball.Paint(Petal).Move(0, 6.2f, 0);
    return Furnishings::Teacup(Plum).Scale(1.2f) + skewer.Turn(0, 0, 12).Mirrored();
}

Shape Doll() {
    const Shape body =
        Lathe({{1.2, 0}, {1.4, 0.6}, {1.1, 3}, {0.5, 3.5}}, 9).Paint(Palette::LanternRed, Gloss::Ceramic);
    const Shape head = Sphere(1.3f, 8).Paint(Palette::Cream).Move(0, 4.4f, 0);
    const Shape hair = (Ellipsoid({1.45, 1.2, 1.3}, 8).Move(0, 4.85f, 0.25f) + Sphere(0.6f, 5).Move(0, 6.2f, 0));
    // The eyes sit about 1.35 from the middle of the head, just outside its radius of 1.3; any
    // deeper and the head would swallow them.
    const Shape eyes = Disc(0.14f, Palette::Ink, 5).Move(0.45f, 4.25f, -1.26f).Mirrored();
    return body + head + hair.Paint(Palette::Ink, Gloss::Ceramic) + eyes +
           Flower(0.7f, Palette::White).Move(0, 1.7f, -1.4f);
}

Shape LunchBoxes() {
    const Shape box = Beam({4.6, 1.5, 4}, Plum).Glossy(Gloss::Ceramic);
    // Boxes 1.5 high are centred 1.5 apart, so they touch and the stack ends at 4.5. The flower
    // lies 0.1 before their front at z = -2.
    return box.Move(0, 0.75f, 0) + box.Paint(Palette::Gold).Move(0, 2.25f, 0) + box.Move(0, 3.75f, 0) +
           Flower(1.1f, Petal).Move(0, 2.3f, -2.1f);
}

}  // namespace

// `props` is indexed by the number of the kitchen stretch, so its order decides where a thing
// stands: the doll goes to stretch 0, the dumplings to 1 and the boxes to 2.
const Theme BlossomTheme = {
    .name = "Blossom",
    .wall = Color::Hex(0xFFCFD4),
    .wainscot = Color::Hex(0xE27C9B),
    .trim = Color::Hex(0x8E4A44),
    .floor = Color::Hex(0xF6E3CB),
    .tile = Color::Hex(0xEBC4B4),
    .counter = Color::Hex(0xF0C792),
    .cloth = Plum,
    .lantern = Color::Hex(0xFFE9C4),
    .roof = Color::Hex(0xB5527F),
    .view = MountainView,
    .emblem = FlowerEmblem,
    .plant = CherryTree,
    .ornaments = {Fan, Parasol},
    .props = {Doll, Dumplings, LunchBoxes},
};
