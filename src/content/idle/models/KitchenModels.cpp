/*
 * Builds the kitchen's shell, its furniture and its covers as Shapes, with the look chosen by
 * state. Private helpers make single props; the RoomModels functions pick among them and lift them
 * onto worktops or shelves, so the heights used by helper and caller must agree. The state indexes
 * Finishes and KitchenStyles directly and must lie in 0 to 3. Fronts face -z, so a flat detail is
 * laid over another by giving it a slightly smaller z, often by 0.3, which keeps the two from
 * sharing a plane.
 */
#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomModels.h"
#include "content/idle/models/RoomPlan.h"
#include "content/idle/models/Walling.h"

using namespace Joinery;
using namespace Palette;
using namespace RoomPlan;
using namespace Shapes;
using Stage::Disc;

namespace {

constexpr Color Ice = Color::Hex(0xDDF4FF), Copper = Color::Hex(0xEE9358), Enamel = Color::Hex(0xEDE3C8);
// Cabinet ends its top at this height, and whatever lies on a cabinet is moved up by the same
// amount, so both follow a change here.
constexpr float WorktopHeight = 13;
constexpr float KitchenWidth = KitchenHigh.x - KitchenLow.x, KitchenMiddle = (KitchenHigh.x + KitchenLow.x) / 2;

// One row per state; the last number is the height of the wainscot. From state 1 on KitchenWalls
// draws a grout line at y = 21, so those rows must stay higher than that.
constexpr Walling::WallStyle KitchenStyles[] = {
    {Color::Hex(0xEFDDB8), Color::Hex(0x9DB4BF), Color::Hex(0xA37650), 11},
    {Color::Hex(0xFFF0D0), Color::Hex(0xBFE3F2), Grain, 22},
    {Color::Hex(0xFFF8EC), Wainscot, DarkWood, 26},
    {Color::Hex(0xFFE49A), Indigo, Ebony, 28},
};

/// The colours of the units in one state.
struct Finish {
    Color body, top, fittings;
};

// Indexed by state. Aquarium takes the last one by number, as it stands only in state 3.
constexpr Finish Finishes[] = {{OldWood, Color::Hex(0xC9AE8A), Rust},
                               {Porcelain, Pine, Steel},
                               {Wainscot, Steel, Porcelain},
                               {Lacquer, Porcelain, Brass}};

// The doors share the width less a margin of 1 at each side: a width of 27 with two doors gives
// 12.5 each, of which the panel fills 11.3. The body reaches 11.5 and the top starts at 11.2, so
// no gap shows between them. The doors stand 0.3 before the body but 0.2 behind the edge of the
// top.
Shape Cabinet(float width, float depth, int doors, const Finish& finish) {
    const float doorWidth = (width - 2) / float(doors);
    const Shape door = Stage::Panel(doorWidth - 1.2f, 8.4f, finish.body.Darker(0.1f)) +
                       Slat({3.4, 0.8, 1.2}, finish.fittings, Gloss::Metal).Move(0, 2, 0);
    return Slat({width - 1, WorktopHeight - 1.5f, depth - 1}, finish.body, Gloss::Plastic) +
           Block({width, 1.8, depth}, finish.top, Gloss::Plastic).Move(0, WorktopHeight - 1.8f, 0) +
           door.Row(doors, {doorWidth, 0, 0}).Move(0, 5.6f, 0.2f - depth / 2);
}

// The broth is a disc just below the rim. At 0.9 of the radius it is wider than the opening of
// 0.85, so the rim hides its edge from above. One slat through the whole pot makes both ears.
Shape StockPot(float radius, Color metal) {
    const Shape ears = Slat({radius * 2.7f, 0.7, 1.4}, Ink).Move(0, radius, 0);
    return Lathe({{radius * 0.9f, 0}, {radius, radius * 1.4f}, {radius * 0.85f, radius * 1.4f}}, 9)
               .Paint(metal, Gloss::Metal) +
           ears + GroundDisc(radius * 0.9f, radius * 0.9f, Orange, 9).Move(0, radius * 1.3f, 0);
}

Shape Pan(Color metal) {
    return Post(3.6f, 1.2f, metal, 9) + Slat({1.1, 0.7, 5}, Walnut).Move(0, 0.7f, -5.6f) +
           GroundDisc(2.4f, 2.1f, White, 7).Move(0, 1.35f, 0) + GroundDisc(1, 1, Egg, 6).Move(0, 1.5f, 0);
}

Shape Flames(float radius) {
    return Lit(Cone(0.9f, 2.4f, 4).Paint(Orange).Move(radius, 1, 0).Ring(5));
}

// The flue starts at the same base as the canopy and runs up through it. Raised by 33, it ends at
// 44, under the wall's height of 46.
Shape Hood(float width, Color metal, Color band) {
    return (Slat({width, 6, 12}, metal, Gloss::Metal).Taper(1, 0.55f) +
            Slat({width + 0.6f, 1.6, 12.6}, band, Gloss::Metal) +
            Slat({width * 0.35f, 11, 6}, metal, Gloss::Metal).Move(0, 0, 1))
        .Move(0, 33, 4);
}

// Row centres its copies, so the lift of height / 2 + 1 puts the lowest board at 3 whatever the
// count. The boards' upper faces are then at 4, 13.5, 23 and 32.5, the heights at which Rack sets
// its goods.
Shape Shelves(int count, float width, Color posts, Color boards) {
    constexpr float Gap = 9.5f;
    const float height = Gap * float(count - 1) + 4;
    return AtCorners(Slat({1.3, height + 2, 1.3}, posts, Gloss::Plastic), width - 1, 9) +
           Slat({width, 1, 10}, boards).Row(count, {0, Gap, 0}).Move(0, height / 2 + 1, 0);
}

// Starts half the row's length to the left, so that the jars are centred: three stand at -5.5, 0
// and 5.5. They stand 2 forward of the middle, towards the viewer.
Shape Preserves(std::initializer_list<Color> fillings, Color lid) {
    Shape jars;
    float x = -2.75f * float(fillings.size() - 1);
    for (const Color filling : fillings) {
        jars += (Lathe({{1.9, 0}, {2, 3.8}}, 6).Paint(filling, Gloss::Ceramic) + Post(2.1f, 1, lid).Move(0, 3.8f, 0))
                    .Move(x, 0, -2);
        x += 5.5f;
    }
    return jars;
}

// The ball reaches 0.6 below y = 0, so the sack seems to settle on its base; at Rack's scale of
// 0.8 that stays inside a board 1 thick. The cone is turned over to flare upwards as the tied
// neck.
Shape Sack() {
    return Bead({4, 4.4, 3.4}, Cream, 7, Gloss::Cloth).Move(0, 3.8f, 0) +
           Cone(1.8f, 2.6f, 5).Turn(180, 0, 0).Paint(Cream).Move(0, 8.6f, 0) + Disc(1.5f, Red, 7).Move(0, 4, -3.5f);
}

// The count may be at most 4, the number of colours in Backs. Turned by 62 degrees, a fish 9 long
// takes about 4.2 along the row, which fits the spacing of 5.4.
Shape FishOnIce(float width, int count) {
    constexpr Color Backs[] = {Blue, Tuna, Wainscot, Salmon};
    Shape bed = Ground({-width / 2, -5.4}, {width / 2, 5.4}, Ice, Gloss::Liquid);
    for (int i = 0; i < count; ++i)
        bed += TinyFish(Backs[i]).Turn(0, -62, 0).Move((float(i) - float(count - 1) / 2) * 5.4f, 0, 0);
    return bed;
}

Shape Aquarium() {
    const Shape water = Lit(Block({25, 15, 12}, Water, Gloss::Liquid));
    const Shape frame = AtCorners(Slat({1.4, 16, 1.4}, Brass, Gloss::Metal), 25, 12) +
                        Slat({26, 1.2, 1.4}, Brass, Gloss::Metal).Row(2, {0, 0, 12}).Move(0, 15, 0);
    const Shape weeds = Stage::Cutout(Leaf(8, 2.4f), Green).Row(2, {19, 0, 0}).Move(0, 0.5f, -6.2f);
    // The fish are modelled lying down, so a quarter turn about x sets them upright. The negative
    // x scale mirrors the second one, and they swim opposite ways.
    const Shape fish = TinyFish(Orange).Turn(-90, 0, 0).Move(-3, 10.5f, -5.6f) +
                       TinyFish(Gold).Turn(-90, 0, 0).Scale(-0.9f, 0.9f, 1).Move(3, 5, -5.6f);
    return Cabinet(27, 15, 2, Finishes[3]) + (water + frame + weeds + fish).Move(0, WorktopHeight, 0);
}

// Handle and seam are placed by shares of the size, so they suit a body of any height. A single
// door has its handle off to the right; any other count gives a pair beside the middle.
Shape FridgeBody(Vec3 size, Color body, Color handle, int doors) {
    const float front = -size.z / 2 - 0.2f;
    const Shape grip = Slat({1, size.y * 0.25f, 1.6}, handle, Gloss::Metal).Move(0, size.y * 0.32f, front);
    const Shape seam = Stage::Panel(size.x - 3, 0.6f, body.Darker(0.35f)).Move(0, size.y * 0.68f, front);
    return Box(size, 2.4f, 2).Paint(body, Gloss::Ceramic).OnFloor() + seam +
           (doors == 1 ? grip.Move(size.x * 0.3f, 0, 0) : grip.Row(2, {3.4, 0, 0}));
}

Shape DisplayFridge() {
    const Shape drinks = Stage::Panel(1.5f, 4.4f, White).Row(3, {2.5, 0, 0});
    const Shape stock = drinks.Paint(Green).Move(0, 7, 0) + drinks.Paint(Orange) + drinks.Paint(Tuna).Move(0, -7, 0);
    // Three layers, each 0.3 nearer the viewer: frame, lit glass, drinks. The pair is then set at
    // z = -7.8, just before the body's face at -7.5.
    const Shape door = Stage::Panel(10.4f, 24.6f, Brass) + Lit(Stage::Panel(8.8f, 23, Ice)).Move(0, 0, -0.3f) +
                       stock.Move(0, 0, -0.6f);
    const Shape crest = Extrude(Star(5, 4, 2), 1.2f).Paint(Brass, Gloss::Metal).Move(0, 41, -5);
    return Box({26, 38, 15}, 2.4f, 2).Paint(Lacquer, Gloss::Ceramic).OnFloor() +
           door.Row(2, {11, 0, 0}).Move(0, 20, -7.8f) + crest;
}

/// Furniture under a sheet, tied down with rope.
Shape DustSheet(Vec3 size, int seed) {
    // Refine comes before Lumpy because a plain box has too few points to bend. The lowest 1.5 is
    // cut away, which leaves the hem open, and the taper spreads the hem and narrows the top.
    Shape sheet = Box(size, 3, 2).Refine(9).Keep(Above(1.5f - size.y / 2)).Taper(1.15f, 0.9f).Lumpy(1.1f, 7, seed);
    sheet = sheet.Paint(Color::Hex(0xC9D8F0), Gloss::Cloth).Stripes(Vec3::Right, size.x / 2, 1.3f, OldWood, size.x / 4);
    // The spacing is twice the height, so just one rope goes round, at the middle. That relies on
    // the sheet still being centred on the origin, which is why OnFloor comes last.
    return sheet.Stripes(Vec3::Up, size.y * 2, 1.3f, OldWood).OnFloor();
}

// The battens stand out 0.3 from the box and the corner posts 0.5, so their faces do not coincide
// and flicker.
Shape PackingCrate(float size) {
    const Shape batten = Slat({size + 0.6f, 1.4, size + 0.6f}, OldWood);
    return Slat(Vec3::All(size), Pine) + batten + batten.Move(0, size - 1.8f, 0) +
           AtCorners(Slat({1.6, size + 0.3f, 1.6}, OldWood), size - 0.6f, size - 0.6f);
}

Shape PaintTin(Color paint) {
    return Post(2.8f, 5, Steel, 8) + GroundDisc(2.3f, 2.3f, paint, 8).Move(0, 5.3f, 0) +
           GroundDisc(4, 2.6f, paint, 8).Move(4, 0.5f, -2);
}

}  // namespace

Shape RoomModels::KitchenFloor(int state) {
    if (state == 0) return Walling::Floorboards(KitchenLow, KitchenHigh, Color::Hex(0xD3B992), 0.12f);
    // Holds the pairs for states 1 to 3, hence the index state - 1. Being static, it can be used
    // in the lambda without a capture.
    static constexpr Color Pairs[][2] = {
        {Color::Hex(0xE9B48A), Color::Hex(0xDFA276)}, {Porcelain, Palette::Wall}, {Porcelain, Slate}};
    const auto chequer = [state](int column, int row) { return Pairs[state - 1][(column + row) % 2]; };
    return Tiles(KitchenLow, KitchenHigh, 4 + state * 2, 3 + state * 2, chequer, Gloss::Plastic);
}

Shape RoomModels::KitchenWalls(int state) {
    const Walling::WallStyle& style = KitchenStyles[state];
    // The cut walls are placed by their centre lines, so these lie half a thickness outside the
    // floor, at x = -168 and z = -27.
    const float left = KitchenLow.x - WallThickness / 2, front = KitchenLow.y - WallThickness / 2;
    Shape wall = Walling::Wall(KitchenWidth, style);
    if (state == 0) {
        wall += Walling::BareBricks().Move(-6, 33, -0.4f) + Walling::BareBricks().Scale(0.8f).Move(32, 38, -0.4f);
    } else {
        const Color grout = state == 3 ? Brass : White;
        wall +=
            Stage::Panel(0.5f, style.wainscotHeight, grout).Row(14, {7, 0, 0}).Move(0, style.wainscotHeight / 2, -0.3f);
        wall += Stage::Panel(KitchenWidth, 0.5f, grout).Row(3, {0, 7, 0}).Move(0, 14, -0.3f);
    }
    // A clock in three layers. A single L-shaped outline makes both hands, showing three o'clock.
    if (state >= 2)
        wall += (Disc(4.6f, Red, 12) + Disc(3.7f, White, 12).Move(0, 0, -0.3f) +
                 Stage::Cutout({{-0.4, -0.4}, {2.2, -0.4}, {2.2, 0.4}, {0.4, 0.4}, {0.4, 3}, {-0.4, 3}}, Ink)
                     .Move(0, 0, -0.6f))
                    .Move(-22, 38, -0.4f);
    // Shortened and shifted left, the ridge ends at x = -66.5 in the room, short of the kitchen's
    // right edge at -64.
    if (state == 3) wall += Walling::Coping(KitchenWidth - 8, Slate, Brass).Move(-4, 0, 0);
    // The left wall begins 5 behind the front one so that the two do not overlap: the front wall's
    // cap ends at z = -24.5, just where the left one's starts.
    return wall.Move(KitchenMiddle, 0, KitchenHigh.y) +
           Walling::CutWall({left, front}, {KitchenHigh.x - 3, front}, style) +
           Walling::CutWall({left, front + 5}, {left, KitchenHigh.y - 3}, style);
}

Shape RoomModels::FishFridge(int state) {
    switch (state) {
        case 0:
            return Drum(6.5f, 7, OldWood, 12) +
                   Lathe({{6.7, 0}, {6.7, 0.9}}, 12).Paint(FadedBlue).Row(2, {0, 3.4, 0}).Move(0, 2.8f, 0) +
                   GroundDisc(5.4f, 5.4f, Water, 9).Move(0, 7.15f, 0) + TinyFish(Blue).Turn(0, 20, -25).Move(0, 7, 0);
        case 1:
            return Block({18, 9, 14}, Sky, Gloss::Plastic) +
                   Block({18, 12, 1.8}, White).Turn(15, 0, 0).Move(0, 8.5f, 6.5f) + FishOnIce(15, 2).Move(0, 9.2f, 0);
        case 2:
            return Cabinet(27, 15, 2, Finishes[2]) + FishOnIce(24, 4).Move(0, WorktopHeight + 0.2f, 0) +
                   Lit(Slat({26, 6, 0.8}, Ice)).Move(0, WorktopHeight, 6.6f);
        default: return Aquarium();
    }
}

Shape RoomModels::Stove(int state) {
    if (state == 0) {
        const Shape pipe = Tube({{0, 8, 4}, {1, 22, 6}, {6, 27, 7}, {6, 44, 8}}, 1.5f, 6, 1).Paint(Rust);
        return Drum(6.5f, 11, Charcoal.Lighter(0.15f), 9) + Lit(Stage::Panel(5, 3.6f, Orange)).Move(0, 4.5f, -6.6f) +
               pipe + StockPot(3.4f, Steel).Move(0, 11, -1);
    }
    const float width = 12 + 8 * float(state);
    const Color metal = state == 3 ? Copper : Steel;
    // Pot and pan are placed from the ends of the worktop, so they move outwards as the range
    // grows from 20 to 28 and 36. The pot is raised by 1 to leave room for the flames round its
    // foot.
    Shape top = StockPot(4, metal).Move(5 - width / 2, 1, 0) + Flames(3.8f).Move(5 - width / 2, 0, 0) +
                Pan(Charcoal).Move(width / 2 - 5, 0, 0);
    if (state >= 2) top += Furnishings::Steamer().Scale(1.2f).Move(0, 0, 1);
    // Uses the same count and spacing as the doors in Cabinet, so one lit window falls on each
    // door, below its handle and 0.3 in front of it.
    const Shape oven = Lit(Stage::Panel(5.4f, 3.6f, Orange))
                           .Row(state + 1, {(width - 2) / float(state + 1), 0, 0})
                           .Move(0, 4.4f, -8.1f);
    const Shape range = Cabinet(width, 16, state + 1, Finishes[state]) + oven + top.Move(0, WorktopHeight, 0);
    return state == 1 ? range : range + Hood(width - 4, metal, Finishes[state].fittings);
}

Shape RoomModels::Rack(int state) {
    // Stands on the second board, whose upper face is at 13.5 for any number of shelves.
    const Shape lower = Preserves({Tuna, Avocado, Orange}, Finishes[state].fittings).Move(0, 13.5f, 0);
    switch (state) {
        case 0:
            // Only the shelves are turned, so they lean while the jar stays upright.
            return Shelves(2, 17, OldWood.Darker(0.1f), OldWood).Turn(0, 0, 3) +
                   Preserves({Rust}, OldWood).Move(-3, 13.4f, 0);
        case 1: return Shelves(3, 20, Grain, Pine) + lower + Sack().Scale(0.8f).Move(0, 23, 0);
        case 2:
            return Shelves(3, 25, Wainscot, Steel) + lower + Sack().Scale(0.8f).Move(-6, 23, 0) +
                   Furnishings::BowlStack(Red, White).Scale(1.3f).Move(5, 23, 0) +
                   Preserves({Egg, Pink, Egg, Soy}, White).Move(0, 4, 0);
        default:
            return Shelves(4, 26, Brass, Lacquer) + lower + Preserves({Egg, Pink, Egg, Soy}, Brass).Move(0, 4, 0) +
                   Preserves({Sky, Purple, Roe, Green}, Brass).Move(0, 23, 0) +
                   Furnishings::Barrel(Red).Scale(0.9f).Row(2, {11, 0, 0}).Move(0, 32.5f, 0);
    }
}

Shape RoomModels::Fridge(int state) {
    // Built at z = 0, so that each fridge can move them to just before its own door: -6.8 for a
    // depth of 13, -7.3 for 14.
    const Shape notes = Stage::Panel(3.4f, 4, Egg).Turn(0, 0, 9).Move(-3, 15, 0) + Disc(1.1f, Red, 6).Move(-2, 25, 0);
    switch (state) {
        case 0:
            return (FridgeBody({13, 19, 12}, Enamel, Rust, 1) + Disc(2.2f, Rust, 6).Move(-2.4f, 4.5f, -6.2f) +
                    Stage::Panel(8, 1.6f, Bamboo).Turn(0, 0, 30).Move(0, 13, -6.5f))
                .Turn(0, -8, 3);
        case 1: return FridgeBody({16, 29, 13}, Palette::Wall, Steel, 1) + notes.Move(0, 0, -6.8f);
        case 2:
            return FridgeBody({24, 35, 14}, Steel, Indigo, 2) + Lit(Stage::Panel(5, 3, Sky)).Move(6, 28, -7.3f) +
                   notes.Move(-3, 2, -7.3f);
        default: return DisplayFridge();
    }
}

Shape RoomModels::KitchenTable(int state) {
    const Shape board = Block({12, 1, 8}, Pine) +
                        Extrude(Leaf(7, 1.8f), 0.3f).Paint(Steel, Gloss::Metal).Turn(90, 20, 0).Move(3.5f, 1.2f, -3);
    if (state == 0) {
        const Shape legs = AtCorners(Slat({1.5, 10, 1.5}, OldWood.Darker(0.15f)), 18, 10);
        // Each plank is shifted 0.8 sideways from the last, which makes the ends ragged, and gaps
        // of 0.4 stay between them. The turn comes last and tilts table and board together.
        return (legs + Slat({23, 1.2, 4.3}, FadedBlue).Row(3, {0.8, 0, 4.7}).Move(0, 10, 0) +
                board.Scale(0.8f).Move(0, 11.2f, 0))
            .Turn(0, 5, 2);
    }
    const float width = 20 + 7 * float(state);
    Shape top = board + TinyFish(state == 3 ? Tuna : Blue).Scale(0.7f + 0.2f * float(state)).Move(-2, 1, 0);
    if (state >= 2)
        top += Furnishings::RiceTub().Move(5.5f - width / 2, 0, 0) +
               Bead({2.4, 2.2, 2.4}, Avocado).Move(width / 2 - 5, 2, 4);
    // The ring is made round the origin before it is moved, so the three pieces circle the plate's
    // middle and not the table's.
    if (state == 3)
        top += Post(4, 0.6f, Brass, 9).Move(14, 0, -3) + TinyMaki().Move(2, 0, 0).Ring(3).Move(14, 0.6f, -3);
    return Cabinet(width, 17, state + 1, Finishes[state]) + top.Move(0, WorktopHeight, 0);
}

Shape RoomModels::KitchenCovers() {
    const Shape crates = PackingCrate(12) + PackingCrate(8).Turn(0, 25, 0).Move(0, 12, 0) +
                         PackingCrate(9).Turn(0, -15, 0).Move(3, 0, -14);
    const Shape supplies =
        crates.Move(-155, 0, 22) + PaintTin(Wainscot).Move(-128, 0, -14) + PaintTin(LanternRed).Move(-102, 0, -15);
    // OnFloor comes before Stripes, so the heights count from the base: the spacing equals the
    // cone's height, which leaves one band, at 4.5.
    const Shape cone = Cone(3, 9, 8).OnFloor().Paint(Orange, Gloss::Plastic).Stripes(Vec3::Up, 9, 1.8f, White, 4.5f) +
                       Slat({7, 0.8, 7}, Orange);
    const Shape bar = Slat({26, 3.6, 1}, Yellow).Stripes({0.8, 0.6, 0}, 6, 2.6f, Ink).Move(0, 9, 0);
    const Shape barrier = bar + Slat({1.6, 13, 1.6}, OldWood).Row(2, {22, 0, 0}).Move(0, 0, 1.2f);
    // Positions are in the room's space and must stay within the kitchen's floor, x from -166 to
    // -64 and z from -25 to 65. Each sheet has its own seed, so their lumps differ.
    return supplies + DustSheet({16, 24, 14}, 1).Move(-150, 0, 52) + DustSheet({28, 15, 15}, 2).Move(-116, 0, 52) +
           DustSheet({20, 19, 12}, 3).Move(-84, 0, 54) + DustSheet({30, 12, 17}, 4).Move(-116, 0, 10) +
           cone.Move(-150, 0, -12) + cone.Move(-82, 0, -12) + barrier.Turn(0, 80, 0).Move(-69, 0, 26);
}
