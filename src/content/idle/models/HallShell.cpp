/*
 * Builds the hall's floor and walls for four states, from shabby to splendid. HallFloor picks one
 * floor, and HallWalls joins two full walls, the cut walls at the left and front, and the decor
 * for that state. Wall drawings are made flat around their own origin, facing -z, with Over
 * stacking their layers; OnBack and OnRight then set them on a wall. Floor patterns are laid in
 * the same way, in thin layers one above the other.
 */
#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomModels.h"
#include "content/idle/models/RoomPlan.h"
#include "content/idle/models/Walling.h"

using namespace Joinery;
using namespace Palette;
using namespace RoomPlan;
using namespace Shapes;
using namespace Walling;
using Stage::Cutout;
using Stage::Disc;

namespace {

// Indexed by the same state as the decor in HallWalls, so both lists need the same order and
// length. Palette::Wall is spelled out because Walling has a Wall too, and the bare name would be
// ambiguous.
constexpr WallStyle HallStyles[] = {
    {Color::Hex(0xF2E3B6), Color::Hex(0x9DBFA6), Color::Hex(0xA37650), 11},
    {Color::Hex(0xFFF0D0), Color::Hex(0xE3B379), Grain},
    {Palette::Wall, Wainscot, DarkWood},
    {Color::Hex(0xFFE49A), Lacquer, Ebony},
};

/// Lays a drawing that faces -z on the back wall.
Shape OnBack(const Shape& shape, float x, float y) {
    // HallHigh is a floor position, so its y is the back wall's z. The 0.4 keeps the drawing in
    // front of the wall's face.
    return shape.Move(x, y, HallHigh.y - 0.4f);
}

// Takes the place along the wall first and the height second, as OnBack does, but here the first
// is a z. OnRight(window, 14, 30) puts the window at height 30 and z = 14.
Shape OnRight(const Shape& shape, float z, float y) {
    return shape.Turn(0, 90, 0).Move(HallHigh.x - 0.4f, y, z);
}

/// Raises a drawing off the one behind it.
Shape Over(const Shape& drawing, int layer = 1) {
    // Layers are 0.3 apart towards the viewer, so layer 3 sits at -0.9. This has to happen before
    // OnRight, whose turn would make a later shift along z run sideways.
    return drawing.Move(0, 0, -0.3f * float(layer));
}

Shape BoardedWindow() {
    // A slat stands on y = 0, so it is lowered by half its 3.4 height. Its middle is then at the
    // origin and the later turns tilt it in place.
    const Shape board = Slat({27, 3.4, 1}, OldWood).Move(0, -1.7f, -1.2f);
    return Stage::Panel(22, 18, Walnut) + Over(Stage::Panel(19, 15, Sky.Lighter(0.3f))) + board.Turn(0, 0, 17) +
           Over(board.Paint(OldWood.Lighter(0.2f)).Turn(0, 0, -12).Move(0, -3, 0), 3);
}

Shape FishPicture(Color frame) {
    const Shape fish = Cutout(Oval(3.6f, 2, 10), Salmon) + Cutout({{2.8, 0}, {5.6, -2}, {5.6, 2}}, Salmon);
    // Body and tail together reach from -3.6 to 5.6; the shift of -1 makes that -4.6 to 4.6,
    // centred in the frame.
    return Stage::Panel(15, 11, frame) + Over(Stage::Panel(12.6f, 8.6f, Paper)) + Over(fish.Move(-1, 0, 0), 2);
}

// Runs down from its origin, so the y given to OnBack is the upper end: at 45 it reaches down to
// 32.
Shape Crack() {
    return Cutout({{0, 0}, {-2, -4}, {0.6, -7}, {-1, -13}, {1.6, -7}, {-0.8, -4}, {1.2, 0}}, Color::Hex(0x8C8668));
}

Shape Cobweb() {
    Shape web;
    for (const float angle : {190.f, 225.f, 260.f})
        web += Stage::Panel(12, 0.4f, White).Move(6, 0, 0).Turn(0, 0, angle);
    for (const float reach : {5.f, 9.f})
        web += Stage::Panel(reach * 1.2f, 0.4f, White).Move(0, -reach * 0.85f, 0).Turn(0, 0, -45);
    return web;
}

Shape MenuPlaques(int count) {
    const Shape writing =
        Stage::Panel(1.4f, 1.6f, Ink).Row(3, {0, 2.6, 0}).Move(0, 0.8f, 0) + Disc(0.9f, Red, 5).Move(0, -4.4f, 0);
    return (Stage::Panel(4.6f, 12.5f, Pine) + Over(writing)).Row(count, {6, 0, 0});
}

Shape RoundWindow(float radius) {
    const Shape rim = Torus(radius, 1.4f, 18, 4).Turn(90, 0, 0).Paint(DarkWood);
    // The bars scale with the radius so that their ends finish under the rim. At radius 13 the
    // outer bars' ends lie about 13.3 from the middle.
    const Shape bars = Stage::Panel(0.6f, radius * 1.8f, Grain).Row(3, {radius * 0.48f, 0, 0});
    return Lit(Disc(radius, Paper, 18)) + Over(bars + bars.Turn(0, 0, 90)) + rim;
}

Shape Noren(int panels, Color cloth) {
    // The small disc in the cloth's own color turns the paper disc into a ring.
    const Shape panel = Stage::Panel(9.2f, 9, cloth) + Over(Disc(2.3f, Paper, 8)) + Over(Disc(1.1f, cloth, 6), 2);
    return panel.Row(panels, {10, 0, 0}).Move(0, 0, -1.5f);
}

Shape Scroll() {
    return Stage::Panel(10, 22, Indigo) + Over(Stage::Panel(7.4f, 16, Paper)) +
           Over(Disc(2.4f, Red, 8).Move(0, 3, 0), 2) +
           Over(Cutout({{-3.7, -8}, {3.7, -8}, {3.7, -5}, {0, -0.5}, {-3.7, -5}}, Sky), 2);
}

Shape MountainMural() {
    const Shape peak = Cutout({{-30, -13}, {30, -13}, {14, -4}, {5, 9}, {-5, 9}, {-14, -4}}, Indigo);
    const Shape snow =
        Cutout({{-9, 3}, {-5, 4.5}, {-2.5, 1.5}, {0, 4.5}, {3, 1.5}, {5, 4.5}, {9, 3}, {5, 9}, {-5, 9}}, White);
    const Shape cloud = Cutout(RoundedRect(20, 3.2f, 1.5f, 2), White);
    // The crests are full discs here. They are cut at y = 0 below and only then lowered to the
    // picture's bottom edge at -13; moved first, they would be cut at the wrong height.
    const Shape waves =
        (Disc(5, Blue, 10) + Over(Disc(3.4f, White, 8)) + Over(Disc(2.2f, Blue, 8), 2)).Row(8, {9, 0, 0});
    // The layer numbers set what covers what: sun, peak, snow and clouds, then waves. A new
    // element needs a layer of its own wherever it overlaps another.
    return Stage::Panel(78, 29, Ebony) + Over(Lit(Stage::Panel(75, 26, Brass))) +
           Over(Disc(7.5f, Red, 14).Move(19, 4, 0), 2) + Over(peak, 3) +
           Over(snow + cloud.Move(-24, 5, 0) + cloud.Move(25, -3, 0), 4) +
           Over(waves.Keep(Above(0)).Move(0, -13, 0), 5);
}

Shape GoldenFan() {
    Shape fan;
    // Seven wedges of 20 degrees run from 20 to 160, so the fan opens evenly around straight up. A
    // different fold count needs a new start angle to stay centred.
    for (int fold = 0; fold < 7; ++fold) {
        const float from = 20 + float(fold) * 20;
        fan += Cutout({{}, Vec2::Polar(from, 15), Vec2::Polar(from + 20, 15)},
                      fold % 2 == 0 ? Indigo : Slate.Lighter(0.15f));
    }
    return fan + Over(Disc(2.6f, Brass, 8) + Disc(1.4f, Blossom, 5).Move(0, 10, 0).Row(3, {6, 0, 0}));
}

Shape ShabbyDecor() {
    const Shape bulb =
        Rod({0, 0, -5}, {0, 9, -1}, 0.25f, Ink) + Lit(Bead({1.8, 2.2, 1.8}, LampLight)).Move(0, -1.5f, -5);
    // Set down at (50, -22), by the puddle that PatchedBoards draws around (48, -23) for the same
    // state.
    const Shape bucket = Lathe({{2.6, 0}, {3.5, 6}, {3, 6}, {2.9, 5}}, 9).Paint(Steel, Gloss::Metal) +
                         GroundDisc(3, 3, Water, 9).Move(0, 5, 0);
    return OnBack(BoardedWindow(), -12, 30) + OnBack(BareBricks(), -42, 35) + OnBack(BareBricks().Scale(0.8f), 42, 20) +
           OnBack(FishPicture(OldWood).Turn(0, 0, -11), 26, 34) + OnBack(Crack(), 10, 45) + OnBack(Cobweb(), 57, 44) +
           OnBack(bulb, 6, 36) + OnRight(BareBricks().Scale(1.3f), -36, 25) + OnRight(BoardedWindow(), 6, 29) +
           OnRight(Crack(), -16, 45) + OnRight(Crack(), 40, 45) + bucket.Move(50, 0, -22);
}

Shape TidyDecor() {
    const Shape window = PaperWindow(22, 17, Grain);
    return OnBack(window, -36, 30) + OnBack(MenuPlaques(6), 4, 33) + OnBack(FishPicture(Grain), 42, 32) +
           OnRight(window, 14, 30) + OnRight(window, -32, 30);
}

Shape HandsomeDecor() {
    const Shape lamp = Lantern(LanternRed, 1.5f).Move(0, 0, -5);
    // The lamp pair shares its centre, x = 8, with the round window. The lamps hang at -13 and 29,
    // clear of the window's -5 to 21.
    return OnBack(RoundWindow(13), 8, 26) + OnBack(Noren(11, Indigo), 0, 41) + OnBack(MenuPlaques(3), 42, 25) +
           OnBack(Scroll(), -28, 26) + OnBack(lamp.Row(2, {42, 0, 0}), 8, 30) + OnRight(RoundWindow(12), 14, 29) +
           OnRight(RoundWindow(12), -34, 29) + OnRight(lamp.Row(2, {50, 0, 0}), 15, 34);
}

Shape SplendidDecor() {
    const Shape lamp = Lantern(LanternRed, 1.4f).Move(0, 0, -7);
    const Shape pillar = Post(2.6f, WallHeight, Lacquer, 7) + Drum(3.4f, 4, Brass, 7, Gloss::Metal);
    const Shape roof = Coping(HallHigh.x * 2, Slate, Brass).Move(0, 0, HallHigh.y) +
                       Coping(HallHigh.y * 2, Slate, Brass).Turn(0, 90, 0).Move(HallHigh.x, 0, 0);
    const Shape gatepost = Post(2.4f, 13, Lacquer, 7) + Bead({3, 3.4, 3}, Brass, 7, Gloss::Metal).Move(0, 15, 0);
    // On the right wall the fans stand at z = -42, 0 and 42, and the lamps and pillars at -21 and
    // 21 fill the spaces between them.
    return roof + OnBack(MountainMural(), 6, 29.5f) + OnBack(lamp.Row(2, {92, 0, 0}), 5, 36) +
           OnRight(GoldenFan().Row(3, {42, 0, 0}), 0, 21) + OnRight(lamp.Row(2, {42, 0, 0}), 0, 37) +
           OnRight(pillar.Row(2, {42, 0, 0}), 0, 0) + gatepost.Move(DoorHalfWidth + 1, 0, HallLow.y - 2).Mirrored();
}

Shape PatchedBoards() {
    const Shape hole = Flat({{-5, -2}, {-1, -3.4}, {6, -2.4}, {3, 0}, {6, 2.6}, {-4, 3}}).Paint(Soy);
    const Shape patch = Ground({-7, -2.5}, {7, 2.5}, OldWood);
    // The marks are all made at height 0 and lifted together by 0.3 at the end, so they lie over
    // the boards.
    Shape marks = hole.Move(-4, 0, -24) + hole.Turn(0, 180, 0).Move(-48, 0, 20) + patch.Turn(0, 25, 0).Move(4, 0, 12) +
                  patch.Turn(0, -40, 0).Move(-47, 0, -56) + GroundDisc(8, 6, Water.Lighter(0.3f)).Move(48, 0, -23);
    const Shape mat = Ground({-11, -63}, {11, -51}, Salmon.Lighter(0.2f)).Stripes(Vec3::Right, 5, 2, Cream);
    marks += mat.Turn(0, 2, 0);
    return Floorboards(HallLow, HallHigh, Color::Hex(0xDDBF94), 0.11f) + marks.Move(0, 0.3f, 0);
}

Shape Tatami() {
    // Three columns of 40 and six rows of 130 / 6 cover 120 by 130 from HallLow. HallHigh isn't
    // consulted, so a change to the hall's size has to be made here too.
    constexpr float MatLength = 40, MatWidth = 130.f / 6, Hem = 0.9f;
    Shape mats;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 6; ++row) {
            const Vec2 low = HallLow + Vec2(column * MatLength, row * MatWidth), high = low + Vec2(MatLength, MatWidth);
            const Color straw = Color::Hex((column + row) % 2 == 0 ? 0xE6DF9C : 0xD3D88C);
            // The four pieces of a mat meet without overlapping: straw, a darker strip 0.6 wide at
            // one end, and a hem along both long sides. They can therefore share one height
            // without flicker.
            mats += Ground({low.x, low.y + Hem}, {high.x - 0.6f, high.y - Hem}, straw);
            mats += Ground({high.x - 0.6f, low.y + Hem}, {high.x, high.y - Hem}, straw.Darker(0.2f));
            mats += Ground(low, {high.x, low.y + Hem}, Cucumber.Darker(0.15f)) +
                    Ground({low.x, high.y - Hem}, high, Cucumber.Darker(0.15f));
        }
    }
    return mats;
}

Shape InlaidFloor() {
    const auto marble = [](int column, int row) { return Color::Hex((column + row) % 2 == 0 ? 0xFFF3DC : 0xF0D5A4); };
    const Shape carpet =
        Ground({-11, HallLow.y}, {11, 26}, Brass) + Ground({-9.4, HallLow.y}, {9.4, 24.4}, Lacquer).Move(0, 0.2f, 0);
    const Shape crest = Flat(RoundedLoop(Star(5, 6, 3.4f), 1.2f, 1)).Paint(Brass).Row(3, {0, 0, 28}).Move(0, 0.4f, -20);
    // Stacks four levels: tiles at 0, the carpet's border at 0.2, its red field at 0.4 and the
    // crests at 0.6.
    return Tiles(HallLow, HallHigh, 10, 11, marble, Gloss::Plastic) + (carpet + crest).Move(0, 0.2f, 0);
}

}  // namespace

// State 3 and any value outside 0 to 2 give the inlaid floor. HallWalls isn't as lenient: it
// indexes two arrays and needs 0 to 3.
Shape RoomModels::HallFloor(int state) {
    switch (state) {
        case 0: return PatchedBoards();
        case 1: return Floorboards(HallLow, HallHigh, Counter, 0.05f);
        case 2: return Tatami();
        default: return InlaidFloor();
    }
}

Shape RoomModels::HallWalls(int state) {
    constexpr Shape (*Decor[])() = {ShabbyDecor, TidyDecor, HandsomeDecor, SplendidDecor};
    const WallStyle& style = HallStyles[state];
    // Centre lines of the cut walls, half a thickness outside the floor so that they don't stand
    // on it.
    const float left = HallLow.x - WallThickness / 2, front = HallLow.y - WallThickness / 2;
    const Shape whole = Walling::Wall(HallHigh.x * 2, style).Move(0, 0, HallHigh.y) +
                        Walling::Wall(HallHigh.y * 2, style).Turn(0, 90, 0).Move(HallHigh.x, 0, 0);
    // Mirroring the front piece leaves the doorway, DoorHalfWidth + 2 to either side of x = 0. The
    // left wall has an opening of its own between z = 12 and 40.
    const Shape cut = CutWall({left, front}, {-DoorHalfWidth - 2, front}, style).Mirrored() +
                      CutWall({left, front + 5}, {left, 12}, style) +
                      CutWall({left, 40}, {left, HallHigh.y - 3}, style);
    return whole + cut + Decor[state]();
}
