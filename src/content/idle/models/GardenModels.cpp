/*
 * Models what stands outside the restaurant: tables, trees, lamps and fences in four states each,
 * from shabby to grand, and the fixed grounds and pond. The public functions choose a private
 * builder by state and adjust its size or place where needed. Tables, lamps and fences index an
 * array without a check, so their state must be 0 to 3. The grounds take their edges from
 * RoomPlan, which keeps lawns, tiles and streets in line with the hall.
 */
#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomModels.h"
#include "content/idle/models/RoomPlan.h"
#include "content/idle/models/Streets.h"

using namespace Joinery;
using namespace Palette;
using namespace RoomPlan;
using namespace Shapes;

namespace {

// The fences are built to this length around x 0, and RoomModels::Fence relies on it to place
// them.
constexpr float FenceLength = 84;

Shape Parasol(float radius, Color cloth, Color other) {
    Shape canopy;
    // Two cuts through the axis leave a wedge of 30 degrees from a twelve-sided canopy. Building
    // it in wedges lets neighbours differ in colour.
    const Shape gore = Lathe({{radius, 0}, {radius * 0.55f, radius * 0.22f}, {0, radius * 0.32f}}, 12)
                           .Keep(Beyond({}, Vec3::Forward))
                           .Keep(Beyond({}, Quat::Euler({0, -30, 0}) * Vec3::Back));
    // Twelve is even, so the colours still alternate where the last wedge meets the first.
    for (int i = 0; i < 12; ++i)
        canopy += gore.Turn(0, float(i) * 30, 0).Paint(i % 2 == 0 ? cloth : other, Gloss::Cloth);
    // The canopy's top is at 29 plus 0.32 of the radius, so the pole sticks out by 2 whatever the
    // radius.
    return Post(0.6f, 31 + radius * 0.32f, Bamboo, 5) + canopy.Move(0, 29, 0);
}

Shape CableDrum() {
    // The two discs stand at 0 and 8. The upper one ends at 9.4, which is where the red post on
    // top begins.
    const Shape reel =
        Drum(8, 1.4f, FadedBlue, 12).Row(2, {0, 8, 0}).Move(0, 4, 0) + Post(4, 9, OldWood.Darker(0.2f), 7);
    // Raised by the thickness of its tube, so that it rests on the ground.
    const Shape tyre = Torus(3.6f, 1.8f, 9, 5).Paint(Charcoal.Lighter(0.1f)).Move(0, 1.8f, 0);
    return reel + tyre.Move(-14, 0, -2) + tyre.Move(14, 0, 2) + Post(1.2f, 3, Red).Move(2, 9.4f, 0);
}

Shape PicnicTable() {
    const Shape bench = Block({25, 1.4, 5}, Pine).Move(0, 4.4f, 0) + Slat({1.6, 4.5, 4}, Grain).Row(2, {18, 0, 0});
    const Shape top = Block({25, 1.5, 12}, Pine).Move(0, 9.5f, 0) + Slat({1.8, 9.5, 9}, Grain).Row(2, {18, 0, 0});
    // The table's top is at 9.5 + 1.5 = 11, and the cloth and the food lie 0.2 above it.
    return top + bench.Row(2, {0, 0, 22}) + Ground({-4, -6}, {4, 6}, Red).Move(0, 11.2f, 0) +
           TinyMaki().Row(2, {3, 0, 0}).Move(0, 11.2f, 0);
}

Shape ParasolTable() {
    const Shape stool = Drum(4, 2, Wainscot, 8).Move(0, 4, 0) + Post(1.4f, 4, White, 5);
    const Shape table = Drum(9, 1.4f, White, 12).Move(0, 9.6f, 0) + Lathe({{4, 0}, {1, 2}, {1, 10}}, 6).Paint(White);
    // The stool is moved out before it is repeated, which spreads three of them round the table,
    // 120 degrees apart.
    return table + stool.Move(0, 0, -14).Ring(3) + Parasol(17, Wainscot, White).Move(0, 0, 5) +
           Furnishings::Teapot(Red).Move(-2, 11, -4);
}

Shape TeaPavilion() {
    const Shape deck = Block({40, 3, 34}, Walnut) + Ground({-17, -14}, {17, 14}, Lacquer).Move(0, 3.2f, 0);
    const Shape table = Drum(7, 6, Ebony, 10, Gloss::Ceramic) + Furnishings::Teapot(Brass).Move(0, 6, 0) +
                        Block({7, 2, 7}, Brass, Gloss::Cloth).Row(2, {24, 0, 0});
    const Shape roof = SweptRoof(42, 26, 9, Wainscot, Brass).Move(0, 29, 4);
    // The posts start at the ground, pass through the deck and end at 29, where the roof sits.
    // Posts and roof share the shift of 4 in z and have to move together.
    return deck + table.Move(0, 3, -6) + AtCorners(Post(1.3f, 29, Lacquer), 33, 18).Move(0, 0, 4) + roof +
           Lantern(LanternRed).Row(2, {36, 0, 0}).Move(0, 24, -8);
}

Shape BareTree() {
    // The second branch ends at {7, 21, 1}, where the only tuft of leaves hangs.
    const Shape wood = Tube({{0, 0, 0}, {1, 11, 0}, {-2, 23, 0}}, {2.2f, 0.7f}, 5, 2) +
                       Tube({{1, 10, 0}, {6, 15, 0}, {7, 21, 1}}, {1.1f, 0.5f}, 5, 1) +
                       Tube({{0, 15, 0}, {-7, 18, -1}}, {0.9f, 0.4f}, 5, 1);
    return wood.Paint(OldWood.Darker(0.2f)) + Foliage({3.4, 2.6, 3}, Color::Hex(0xC8B24E), 1, 6).Move(7, 22, 1) +
           GroundDisc(8, 7, Color::Hex(0xB99C72), 9).Move(0, 0.3f, 0);
}

// The soil's green lies 0.2 above the drum and leaves a rim 1.6 wide, so the radius must be more
// than that.
Shape Bed(float radius, Color edge) {
    return Drum(radius, 2, edge, 10) +
           GroundDisc(radius - 1.6f, radius - 1.6f, Leaves.Lighter(0.15f), 10).Move(0, 2.2f, 0);
}

Shape CloudPine() {
    const Shape trunk = Tube({{0, 0, 0}, {3, 12, 0}, {-2, 22, 0}, {0, 34, 0}}, {2.6f, 1.2f}, 5, 2).Paint(Brown);
    const Color needles = Color::Hex(0x2F9468);
    // Each cushion of needles has its own height, and the side ones sit lower and a little
    // forward, which gives the tree its tiers.
    return Bed(9, Stone) + trunk + Foliage({9, 4.4, 8}, needles, 1).Move(0, 36, 0) +
           Foliage({9, 3.8, 7}, needles, 2).Move(-8, 27, -2) + Foliage({8.5, 3.6, 7}, needles, 3).Move(9, 21, -2);
}

Shape GrandCherry() {
    const Shape trunk = Tube({{0, 0, 0}, {2, 13, 0}, {-1, 28, 0}}, {3.4f, 1.8f}, 6, 2).Paint(Walnut);
    const Shape crown = Crown({15, 10, 14}, Blossom, 4).Move(0, 39, 0) +
                        Crown({10, 7.5, 9}, Pink, 5, 4).Move(-12, 30, -3) +
                        Crown({10, 7.5, 9}, Blossom, 6, 4).Move(12, 29, -4);
    // Seven petals lie on the ground at 14, outside the bed's radius of 11. Five more lie on the
    // bed, at 2.4 to clear its green at 2.2.
    const Shape petals = GroundDisc(1.3f, 0.9f, Blossom, 4).Move(14, 0.4f, 0).Ring(7) +
                         GroundDisc(1.3f, 0.9f, White, 4).Move(6, 2.4f, 2).Ring(5);
    return Bed(11, Lacquer) + trunk + crown + petals + Lantern(Gold, 0.9f).Move(-11, 19, -7);
}

Shape BulbOnAPole() {
    const Shape pole = Post(0.9f, 25, OldWood, 5) + Rod({0, 24, 0}, {-6, 25.5, 0}, 0.6f, OldWood) +
                       Rod({-5.5, 25, 0}, {-5.5, 21, 0}, 0.2f, Ink);
    // The bulb's top reaches 21.9 and so covers the end of its cord at 21. Tilting comes last, so
    // that pole, cord and bulb lean as one.
    return (pole + Lit(Bead({1.5, 1.9, 1.5}, LampLight)).Move(-5.5f, 20, 0)).Turn(0, 0, -6);
}

Shape LanternPost() {
    return Slat({2, 28, 2}, Grain) + Slat({10, 1.5, 1.5}, Grain).Move(-3, 25, 0) +
           Lantern(Paper, 1.2f).Move(-6, 20.5f, 0) + Block({5, 2, 5}, Stone);
}

Shape StoneLantern() {
    const Shape foot = Lathe({{5, 0}, {4.6, 2}, {2, 3}, {2, 12}, {5, 14}, {5, 15.4}, {0, 15.4}}, 6).Paint(Stone);
    const Shape cap =
        Lathe({{7, 21.6}, {6.6, 22.6}, {2.6, 24}, {1, 26}, {1.6, 27.4}, {0, 29}}, 6).Paint(Stone.Darker(0.1f));
    // The light reaches from 15.4 to 21.8 and the cap starts at 21.6, so they overlap and no gap
    // shows.
    return foot + Lit(Post(3.3f, 6.4f, LampLight)).Move(0, 15.4f, 0) + cap;
}

Shape ShrineLamp() {
    // The lamp's box is built round its own origin and then lifted by 22 onto the post. Its top is
    // then at 30, just under the roof at 30.6.
    const Shape light = Lit(Slat({7, 8, 7}, LampLight)) + AtCorners(Slat({1, 8, 1}, Lacquer), 7, 7) +
                        Slat({9.6, 1.2, 9.6}, Brass, Gloss::Metal).Move(0, -1, 0);
    return Block({8, 3, 8}, Ebony) + Post(1.7f, 22, Lacquer) + light.Move(0, 22, 0) +
           SweptRoof(15, 15, 5, Wainscot, Brass).Move(0, 30.6f, 0) +
           Bead({1.3, 1.8, 1.3}, Brass, 5, Gloss::Metal).Move(0, 37, 0);
}

Shape Picket(float height, Color color) {
    // The point takes the top 1.6, so a picket must be higher than that.
    return Extrude({{-1.7, 0}, {1.7, 0}, {1.7, height - 1.6f}, {0, height}, {-1.7, height - 1.6f}}, 0.9f).Paint(color);
}

Shape BrokenFence() {
    // A fixed seed gives the same fence whenever it is built. Adding or dropping a draw changes
    // all that follow it.
    Rng rng(4);
    // The rail is 46.2 long and shifted left, from about -37 to 9, so the pickets on the right
    // stand without one.
    Shape fence = Slat({FenceLength * 0.55f, 1.4, 0.8}, OldWood).Turn(0, 0, 2).Move(-14, 5.5f, 0.9f);
    // The random gaps also decide how many pickets there are. The test against half the length
    // keeps their middles within the fence.
    for (float x = 2 - FenceLength / 2; x < FenceLength / 2; x += rng.Range(5.5f, 12)) {
        const Shape picket = Picket(rng.Range(7, 12), OldWood.Lighter(rng.Range(0, 0.3f)));
        fence += picket.Turn(0, 0, rng.Range(-13, 13)).Move(x, 0, 0);
    }
    return fence;
}

Shape PicketFence() {
    // Thirteen pickets span 78 of the 84, so two fences set end to end keep a gap of 6 at the
    // joint, close to the usual 6.5.
    return Picket(12, White).Row(13, {6.5, 0, 0}) +
           Slat({FenceLength, 1.4, 0.8}, Cream).Row(2, {0, 4.5, 0}).Move(0, 5, 0.9f);
}

Shape BambooFence() {
    const Shape cane = Lathe({{1.3, 0}, {1.3, 12.5}, {0, 13}}, 4).Paint(Bamboo);
    const Shape rails = Slat({FenceLength, 1.2, 3.2}, Walnut).Row(2, {0, 5.5, 0}).Move(0, 6, 0);
    const Shape shrubs = Foliage({6, 4.4, 4}, Leaves, 2, 6).Row(3, {28, 0, 0}).Move(0, 3, -4.5f);
    return cane.Row(24, {3.5, 0, 0}) + rails + shrubs;
}

Shape PalaceFence() {
    const Shape post =
        Post(1.9f, 14, Lacquer, 5) + Lathe({{2.2, 14}, {2.4, 16}, {0, 19}}, 5).Paint(Brass, Gloss::Metal);
    const Shape rails = Slat({FenceLength, 1.6, 1.6}, Lacquer, Gloss::Plastic).Row(2, {0, 5.4, 0}).Move(0, 8.6f, 0);
    const Shape studs = Stage::Panel(2.8f, 2.8f, Brass).Turn(0, 0, 45).Row(12, {6.8, 0, 0}).Move(0, 9.4f, 0);
    // Four bushes at the posts' own spacing fall midway between the five posts: at 10.25 and 30.75
    // to either side, with posts at 0, 20.5 and 41.
    const Shape flowers = Foliage({6, 4, 4}, Purple.Lighter(0.25f), 3, 6).Row(4, {20.5, 0, 0}).Move(0, 2.5f, -5);
    return Block({FenceLength + 3, 3.6, 5.4}, Porcelain) + post.Row(5, {20.5, 0, 0}) + rails + studs + flowers;
}

Shape Terrace() {
    // Every third flag in a row is pale, and the pattern shifts by one column per row: column 0 in
    // row 0, column 1 in row 1, column 2 in row 2.
    const auto flags = [](int column, int row) {
        return Color::Hex((column * 2 + row) % 3 == 0 ? 0xF1DFBE : 0xE9D2AA);
    };
    const auto path = [](int column, int row) { return Color::Hex((column + row) % 2 == 0 ? 0xDDD3D6 : 0xCFC5CC); };
    const float front = FenceLine + 2, back = HallLow.y;
    // The three fields share the edges at DoorHalfWidth, so the path is as wide as the door and is
    // not tiled over twice.
    return Tiles({-64, front}, {-DoorHalfWidth, back}, 4, 5, flags) +
           Tiles({DoorHalfWidth, front}, {64, back}, 4, 5, flags) +
           Tiles({-DoorHalfWidth, front}, {DoorHalfWidth, back}, 2, 6, path);
}

}  // namespace

Shape RoomModels::TerraceTable(int state) {
    constexpr Shape (*Tables[])() = {CableDrum, PicnicTable, ParasolTable, TeaPavilion};
    // The parasol and the pavilion are modelled larger, so they shrink: the pavilion's deck goes
    // from 40 to 35.2 wide.
    return Tables[state]().Scale(state < 2 ? 1 : 0.88f);
}

// Unlike the tables of the other pieces, this accepts a state beyond 3 and answers the grandest
// tree.
Shape RoomModels::GardenTree(int state) {
    switch (state) {
        case 0: return BareTree();
        case 1: return Streets::RoundTree(Avocado) + Bed(7, Grain);
        case 2: return CloudPine();
        default: return GrandCherry();
    }
}

Shape RoomModels::StreetLamp(int state) {
    constexpr Shape (*Lamps[])() = {BulbOnAPole, LanternPost, StoneLantern, ShrineLamp};
    return Lamps[state]();
}

Shape RoomModels::Fence(int state) {
    constexpr Shape (*Fences[])() = {BrokenFence, PicketFence, BambooFence, PalaceFence};
    // Moves the fence so that it starts at x 0 and runs towards +x. The caller's position is
    // therefore its left end.
    return Fences[state]().Move(FenceLength / 2, 0, 0);
}

Shape RoomModels::Grounds() {
    using namespace Streets;
    constexpr float Far = 700, PavementWidth = 22;
    // `front` must equal the terrace's own front edge, or a gap or an overlap would show beside
    // the tiles.
    const float front = FenceLine + 2, left = SideKerb + PavementWidth;
    // The patches meet edge to edge: ground under ground would be shaded twice.
    const Shape lawns =
        Grass({left, front}, {-64, KitchenLow.y}) + Grass({left, KitchenLow.y}, {KitchenLow.x, HallHigh.y}) +
        Grass({64, front}, {Far, HallHigh.y}) + Grass({left, HallHigh.y}, {Far, Far}) +
        Grass({-Far, -Far}, {Far, FarKerb - PavementWidth}) + Grass({-Far, front}, {FarSideKerb - PavementWidth, Far});
    // Fills the strips between the hall's sides and x 64 to either side, which neither the terrace
    // nor the lawns cover.
    const Shape sills = Ground({-64, HallLow.y}, {HallLow.x, HallHigh.y}, DarkWood) +
                        Ground({HallHigh.x, HallLow.y}, {64, HallHigh.y}, DarkWood);
    // On the near side the pavement breaks off between the two side kerbs, where the side street
    // comes in. The far side runs through.
    const Shape pavements =
        Pavement({SideKerb, NearKerb}, {Far, front}) + Pavement({-Far, NearKerb}, {FarSideKerb, front}) +
        Pavement({-Far, FarKerb - PavementWidth}, {Far, FarKerb}) + Pavement({SideKerb, front}, {left, Far}) +
        Pavement({FarSideKerb - PavementWidth, front}, {FarSideKerb, Far});
    // The side street starts at the near kerb, where the main road ends, so they do not overlap.
    // The crossing is at x 0, in line with the path to the door.
    const Shape roads = Road({-Far, FarKerb}, {Far, NearKerb}) + Road({FarSideKerb, NearKerb}, {SideKerb, Far}) +
                        Crossing(NearKerb - FarKerb).Move(0, 0, (NearKerb + FarKerb) / 2);
    return lawns + sills + Terrace() + pavements + roads;
}

Shape RoomModels::KoiPond() {
    // One outline serves both water and stones, so changing the shape moves them together.
    const Outline shore = SmoothLoop({{-32, -4}, {-18, -22}, {8, -17}, {30, -14}, {31, 10}, {6, 21}, {-20, 17}}, 2);
    Shape pond = Flat(shore).Paint(Water, Gloss::Liquid).Move(0, 0.4f, 0);
    Rng rng(3);
    // A stone sits on each point of the shore and hides the water's edge. The fixed seed keeps
    // sizes and shades the same at each build.
    for (const Vec2 point : shore)
        pond += Bead({rng.Range(4.5f, 6.5f), rng.Range(2, 3.4f), 4.6}, Stone.Darker(rng.Range(0, 0.15f)), 5, 0)
                    .Move(point.x, 0.8f, point.y);
    // The cone is turned upside down to stand on its tip, so that it opens upwards like a flower.
    const Shape lily =
        GroundDisc(4, 4, Leaves, 8).Move(0, 0.7f, 0) + Cone(1.8f, 2, 5).Turn(180, 0, 0).Paint(Pink).Move(0, 1.8f, 0);
    // The fish are placed at y 0, below the water's surface at 0.4.
    return pond + lily.Move(18, 0, 6) + lily.Move(-19, 0, -8) +
           TinyFish(Orange).Scale(1.3f).Turn(0, 30, 0).Move(-8, 0, 6) +
           TinyFish(Red).Scale(1.2f).Turn(0, 160, 0).Move(9, 0, -6);
}
