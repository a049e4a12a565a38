/*
 * Models the teahouse's pieces from flat cutouts and simple solids and gathers them, with its
 * colours, in one theme. The theme holds the functions themselves, so a model is built when a wall
 * calls its entry, afresh for each call. Flat layers are stepped slightly towards -z, the viewer,
 * because layers at one depth would compete for the same pixels. Hanging pieces are built about
 * their middle, standing ones up from y = 0.
 */
#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/core/backdrops/Theme.h"
#include "content/kit/Palette.h"

using namespace Shapes;
using namespace Stage;

namespace {

Shape PaperScreen() {
    Shape screen = Disc(10, Palette::Paper, 28).Fade({0, -6, 0}, {0, 10, 0}, Color::Hex(0xF3DDB9));
    for (const float offset : {-7.2f, -3.6f, 0.f, 3.6f, 7.2f}) {
        // A chord at `offset` from the centre of a disc of radius 10 has this length, so the laths
        // end at the rim: 20 at offset 0, about 13.9 at 7.2. Offsets must stay within the radius.
        const Shape lath = Panel(0.28f, 2 * std::sqrt(100 - offset * offset), Palette::Grain.Darker(0.1f));
        screen += lath.Move(offset, 0, -0.1f) + lath.Turn(0, 0, 90).Move(0, offset, -0.15f);
    }
    return screen;
}

Shape RingEmblem() {
    return Disc(1.4f, Palette::Paper) + Disc(0.65f, Palette::Salmon, 10).Move(0, 0, -0.05f);
}

Shape BambooPlant() {
    const Shape joint = Lathe({{0.5, 0}, {0.36, 0.3}, {0.36, 2.4}, {0.5, 2.7}}, 5).Paint(Palette::Avocado);
    const Shape leaf = Cutout(Leaf(3.2f, 1.1f), Palette::Cucumber).TwoSided();
    // The three joints, 2.7 tall each, stack without gaps from 2.3 to 10.4, and the leaves sprout
    // at 10.
    const Shape cane = joint.Row(3, {0, 2.7, 0}).Move(0, 5, 0) +
                       (leaf.Turn(0, 0, 50) + leaf.Turn(0, 0, -20) + leaf.Turn(0, 0, -70)).Move(0, 10, 0);
    return Furnishings::FlowerPot(Palette::Indigo) + cane.Turn(0, 0, 5) + cane.Scale(0.75f).Turn(0, 20, -14);
}

Shape Scroll() {
    const Shape rod = Capsule({-4, 0, 0}, {4, 0, 0}, 0.35f, 5).Paint(Palette::DarkWood).Row(2, {0, 14, 0});
    const Shape peak = Cutout({{-2.6, -4}, {2.6, -4}, {0.6, 0}, {-0.6, 0}}, Palette::Indigo);
    // The cap's lower corners lie on the peak's slopes, which are 1.2 from the middle at 1.2 below
    // the top. Change both outlines together.
    const Shape snow = Cutout({{-1.2, -1.2}, {0, -0.8}, {1.2, -1.2}, {0.6, 0}, {-0.6, 0}}, Palette::White);
    return rod + Panel(7, 14, Palette::Wainscot) + Panel(5.6f, 11, Palette::Paper).Move(0, 0, -0.1f) +
           Disc(1.3f, Palette::LanternRed).Move(0.9f, 2.8f, -0.2f) + peak.Move(0, 0, -0.2f) + snow.Move(0, 0, -0.3f);
}

Shape MenuTags() {
    Shape tags = Beam({16, 0.8, 0.8}, Palette::DarkWood).Move(0, 5, 0);
    const Color dishes[] = {Palette::Salmon, Palette::Avocado, Palette::Tuna, Palette::Egg};
    for (int index = 0; index < 4; ++index) {
        const Shape lines = Panel(1.6f, 0.4f, Palette::Ink).Row(3, {0, 1.2, 0}).Move(0, -1.6f, -0.4f);
        const Shape tag = Beam({3, 9, 0.4}, Palette::Cream) + Disc(1, dishes[index], 10).Move(0, 2.2f, -0.4f) + lines;
        // Centres run from -5.7 to 5.7, so tags 3 wide stand 0.8 apart and span 14.4 of the beam's
        // 16.
        tags += tag.Move(-5.7f + 3.8f * index, 0, 0);
    }
    return tags;
}

Shape LuckyCat() {
    const Shape body =
        Ellipsoid({1.8, 1.9, 1.5}, 8).Move(0, 1.7f, 0) + Ellipsoid({1.8, 1.45, 1.45}, 9).Move(0, 4.2f, 0);
    const Shape ears = Cone(0.65f, 1.2f, 5).Turn(0, 0, -20).Move(1.1f, 5.6f, 0).Mirrored().Paint(Palette::Orange);
    const Shape paw = Capsule({1.6, 2.6, -0.5}, {2.2, 4.2, -0.8}, 0.5f, 5);
    const Shape eyes = Disc(0.2f, Palette::Ink, 6).Move(0.65f, 4.35f, -1.42f).Mirrored();
    const Shape collar = Torus(1.3f, 0.22f, 10, 4).Move(0, 3.1f, 0).Paint(Palette::LanternRed);
    const Shape coin = Cutout(Oval(0.7f, 1, 10), Palette::Gold).Move(0, 1.8f, -1.55f);
    // Body and paw are painted once joined; the other parts are added afterwards, so that they
    // keep their own colours.
    return (body + paw).Paint(Palette::White, Gloss::Ceramic) + ears + eyes + collar + coin;
}

Shape TeaSet() {
    return Furnishings::Teapot(Palette::Wainscot) + Furnishings::Teacup(Palette::Indigo).Move(-3.8f, 0, -1);
}

Shape Bonsai() {
    // The trunk starts at y = 1, inside the tray, which is 1.2 tall, so no gap shows at its foot.
    const Shape trunk = Tube({{0, 1, 0}, {0.7, 2.4, 0}, {-0.4, 3.6, 0}, {0, 5, 0}}, {0.55f, 0.3f}, 5, 2);
    const Shape crown = Ellipsoid({1.7, 0.8, 1.3}, 7).Paint(Palette::Cucumber);
    return Beam({5, 1.2, 3}, Palette::Indigo).OnFloor() + trunk.Paint(Palette::Brown) + crown.Move(0, 5.2f, 0) +
           crown.Scale(0.75f).Move(1.8f, 3.5f, 0) + crown.Scale(0.7f).Move(-1.7f, 4, -0.3f);
}

}  // namespace

// The order of `ornaments` matters: an order wall hangs the first on the left and the second on
// the right.
const Theme TeahouseTheme = {
    .name = "Teahouse",
    .wall = Palette::Wall,
    .wainscot = Palette::Wainscot,
    .trim = Palette::DarkWood,
    .floor = Color::Hex(0xD9A066),
    .tile = Color::Hex(0xC98D55),
    .counter = Palette::Counter,
    .cloth = Palette::Indigo,
    .lantern = Palette::LanternRed,
    .roof = Color::Hex(0x3E5FA8),
    .view = PaperScreen,
    .emblem = RingEmblem,
    .plant = BambooPlant,
    .ornaments = {Scroll, MenuTags},
    .props = {LuckyCat, TeaSet, Bonsai},
};
