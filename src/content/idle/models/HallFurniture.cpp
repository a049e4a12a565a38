/*
 * Builds the hall's tables, bars and trees, four looks for each, out of simple painted shapes.
 * Table, Bar and HallTree use their state as an index into an array of builder functions and
 * return what that builder makes. The builders work up from a floor at y = 0 with -z as the front,
 * moving each part to the height where the one below it ends. The tables share Seats, TableHeight
 * and SeatHeight, so chairs and meals keep their places from state to state, while three of the
 * bars share BarCounter and OnFront.
 */
#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomModels.h"
#include "content/idle/models/RoomPlan.h"

using namespace Joinery;
using namespace Palette;
using namespace RoomPlan;
using namespace Shapes;

namespace {

// Depth and height hold for each BarCounter, and OnFront and the wares are placed by them. The
// length is only a base: the three counters come out 68, 78 and 82 long.
constexpr float BarLength = 78, BarDepth = 14, BarHeight = 13;

/// A chair that faces -z, at both of a table's places.
Shape Seats(const Shape& chair) {
    // The turn comes before the move, so the chair spins about its own middle and not about the
    // table. Mirrored then adds the place on the other side of x = 0.
    return chair.Turn(0, SeatTurn, 0).Move(SeatSide, 0, SeatBehind).Mirrored();
}

Shape Crate(Vec3 size, Color wood) {
    // The bands are 0.5 wider than the box, so they stand 0.25 proud of each side. Centred on 0.36
    // of the height and 0.6 apart, they start at 0.06 and 0.66 of it.
    const Shape band = Slat({size.x + 0.5, size.y * 0.22f, size.z + 0.5}, wood.Lighter(0.18f));
    return Block(size, wood) + band.Row(2, {0, size.y * 0.6f, 0}).Move(0, size.y * 0.36f, 0);
}

Shape BarrelTable(Color accent) {
    const Shape barrel = Lathe({{4.2, 0}, {5.4, 3}, {5.4, 7}, {4.4, 10}}, 9).Paint(OldWood);
    // At radius 5.5 the hoops clear the barrel's widest 5.4, or they would vanish inside it. They
    // start at heights 2.8 and 6.4.
    const Shape hoops = Lathe({{5.5, 0}, {5.5, 0.9}}, 9).Paint(Rust).Row(2, {0, 3.6, 0}).Move(0, 4.6f, 0);
    const Shape boards = Slat({17, 1, 4.4}, FadedBlue).Row(3, {0.9, 0, 4.9}).Turn(0, 7, 0).Move(0, 10, 0);
    const Shape bowl = Drum(2.2f, 1.6f, accent.Lighter(0.3f), 8) + Bead({1.7, 1, 1.7}, Rice).Move(0, 1.7f, 0);
    return barrel + hoops + boards + bowl.Move(-2, TableHeight, 0) +
           Seats(Crate({7, SeatHeight, 7}, OldWood.Darker(0.1f)));
}

Shape PineTable(Color accent) {
    // The runner lies 0.15 above the 1.6 thick wood, so the two faces don't flicker. Once the top
    // is moved, the wood ends at TableHeight - 0.1 and the runner at TableHeight + 0.05.
    const Shape runner = Ground({-9, -4}, {9, 3}, accent.Lighter(0.3f)).Move(0, 1.75f, 0);
    const Shape top = (Block({18, 1.6, 16}, Pine) + runner).Move(0, TableHeight - 1.7f, 0);
    const Shape stool =
        Drum(3.8f, 1.4f, accent.Lighter(0.2f), 8).Move(0, SeatHeight - 1.4f, 0) + Post(1.6f, 4, Grain, 5);
    const Shape meal = Drum(3.6f, 0.5f, Porcelain, 9) + TinyMaki().Row(2, {2.7, 0, 0}).Move(0, 0.5f, 0);
    return top + AtCorners(Slat({1.6, 9.5, 1.6}, DarkWood), 14, 12) + Seats(stool) + meal.Move(0, TableHeight, -1);
}

// Expects a back outline that starts at y = 0 and is centred on x = 0. The back stands at positive
// z, which makes the chair face -z as Seats needs. The cushion's top is exactly SeatHeight, and
// its underside sinks 0.2 into the frame so that no gap shows.
Shape Chair(Color frame, Color cushion, const Outline& back) {
    return Slat({6, SeatHeight - 1.6f, 6}, frame) +
           Block({7.6, 1.8, 7.6}, cushion, Gloss::Cloth).Move(0, SeatHeight - 1.8f, 0) +
           Extrude(back, 1.2f).Paint(frame, Gloss::Plastic).Move(0, 3, 4.3f);
}

Shape ClothTable(Color accent) {
    // The turned cloth stops at radius 7.6 and leaves a hole in the middle. The disc of 7.7 closes
    // it with a small overlap, and both use 14 points so their edges run alike.
    const Shape cloth =
        Lathe({{10.2, 7.4}, {10, 10.4}, {9.3, TableHeight}, {7.6, TableHeight}}, 14).Paint(accent, Gloss::Cloth) +
        GroundDisc(7.7f, 7.7f, Cream, 14).Move(0, TableHeight, 0);
    const Shape foot = Lathe({{5, 0}, {1.6, 1.6}, {1.6, 8}}, 7).Paint(Walnut);
    const Shape meal = Slat({10, 0.7, 5.6}, Indigo) +
                       (TinyNigiri(Salmon).Move(-2.4f, 0, 0) + TinyNigiri(Tuna).Move(2.4f, 0, 0)).Move(0, 0.7f, 0);
    const Shape cups = Post(1.1f, 2.2f, Wainscot).Row(2, {8, 0, 0}).Move(0, 0, 4);
    const Shape chair = Chair(Walnut, accent, {{-3.4, 0}, {3.4, 0}, {4, 10}, {0, 11}, {-4, 10}});
    return cloth + foot + (meal.Move(0, 0, -1.5f) + cups).Move(0, TableHeight, 0) + Seats(chair);
}

// The hull is 1.8 high and the pieces are lifted by the same 1.8, so the two numbers have to
// change together. Mast and sail stand at z = 2.2, behind the food as seen from the front.
Shape SushiBoat() {
    const Outline deck = {{-8, 0}, {-4.5, -2.9}, {5.5, -2.9}, {7, 0}, {5.5, 2.9}, {-4.5, 2.9}};
    const Shape hull = Slab(deck, 1.8f).OnFloor().Taper(0.8f, 1).Paint(Pine);
    const Shape sail = Stage::Cutout({{0, 0}, {4.4, 0.6}, {0, 6.5}}, White).Move(2, 3, 2.2f) +
                       Post(0.3f, 10, Walnut, 4).Move(2, 0, 2.2f);
    return hull + sail +
           (TinyNigiri(Salmon).Turn(0, 80, 0).Move(-3, 0, 0) + TinyNigiri(Egg).Turn(0, 80, 0) +
            TinyMaki().Move(3.6f, 0, -0.6f))
               .Move(0, 1.8f, 0);
}

Shape LacquerTable(Color accent) {
    const Shape top =
        Lathe({{10, 8.8}, {11, 9.8}, {10.4, TableHeight}, {9.2, TableHeight}}, 14).Paint(Brass, Gloss::Metal) +
        GroundDisc(9.3f, 9.3f, Ebony, 14).Glossy(Gloss::Ceramic).Move(0, TableHeight, 0);
    const Shape foot = Lathe({{6, 0}, {2, 2.5}, {3.4, 5.5}, {2, 9}}, 7).Paint(Brass, Gloss::Metal);
    // Only the right half is listed, from top to bottom, and Symmetric supplies the left.
    const Outline shell = Symmetric({{0, 15}, {3, 14}, {5.2, 11}, {5.2, 7}, {3.4, 0}});
    // The same outline serves twice. The brass back spans heights 3 to 18, and the accent copy,
    // scaled to 0.8 and raised 4.6, spans 4.6 to 16.6 a little in front, which leaves a brass
    // border around it.
    const Shape throne = Chair(Brass, accent, shell) + Stage::Cutout(shell, accent).Scale(0.8f).Move(0, 4.6f, 3.5f);
    // The accent disc is 1.3 smaller in both radii and lies 0.2 higher, so the brass one shows as
    // an even rim.
    const Shape rug = GroundDisc(20.5f, 16, Brass, 16).Move(0, 0.5f, 1) +
                      GroundDisc(19.2f, 14.7f, accent.Darker(0.15f), 16).Move(0, 0.7f, 1);
    return top + foot + SushiBoat().Move(0, TableHeight, -1.5f) + Seats(throne) + rug;
}

Shape TrestleBar() {
    // This bar has no BarCounter: the planks rest at 11, the height of the two large crates, and
    // the wares go just above the planks' 1.4 thickness.
    const Shape planks = Slat({62, 1.4, 5.4}, FadedBlue).Row(2, {3, 0, 5.9}).Turn(0, 0, 1).Move(0, 11, 0);
    const Shape crates =
        Crate({13, 11, 11}, OldWood).Row(2, {42, 0, 0}) + Crate({8, 7, 8}, OldWood).Turn(0, 25, 0).Move(-3, 0, -2);
    const Shape wares = Furnishings::RiceTub().Move(-18, 0, 0) + Furnishings::Bottle(Green, Red).Move(24, 0, 1) +
                        Slat({13, 0.8, 7}, Pine).Move(6, 0, 0) + TinyFish(Sky).Move(5, 0.8f, 0);
    return planks + crates + wares.Move(0, 12.6f, 0);
}

// The top ends exactly at BarHeight, where the wares are put, and overlaps the base by 0.2. It
// juts out 1.5 on each side, which leaves room beneath it for the drawings from OnFront.
Shape BarCounter(float length, Color front, Color top, float gloss) {
    return Slat({length - 3, BarHeight - 2, BarDepth - 3}, front) +
           Block({length, 2.2, BarDepth}, top, gloss).Move(0, BarHeight - 2.2f, 0);
}

/// Lays a drawing on the counter's front.
Shape OnFront(const Shape& drawing) {
    // With a depth of 14 this gives z = -5.8, which is 0.3 in front of the base's face at -5.5 and
    // still under the top's edge at -7.
    return drawing.Move(0, 5.4f, -BarDepth / 2 + 1.2f);
}

Shape Dish(Color rim, const Shape& food) {
    return Post(3.1f, 0.5f, rim, 8) + food.Move(0, 0.5f, 0);
}

Shape PineBar() {
    const Shape wares = Furnishings::RiceTub().Move(-24, 0, 1) + Furnishings::Steamer().Move(26, 0, 1) +
                        Dish(Porcelain, TinyNigiri(Salmon)).Row(2, {11, 0, 0}).Move(2, 0, -2);
    // The 10.6 tall strips are centred on 5.4 by OnFront, so they run from 0.1 to 10.7 and stop
    // just below the top's underside at 10.8.
    return BarCounter(68, Grain, Pine, Gloss::Wood) +
           OnFront(Stage::Panel(0.7f, 10.6f, DarkWood).Row(10, {6.5, 0, 0})) + wares.Move(0, BarHeight, 0);
}

// Faces -z, towards the counter's front. Ears and eyes are built on one side and mirrored, while
// the paw at x = -3.3 is left single so that one arm is raised.
Shape LuckyCat(Color coat) {
    const Shape ears = Cone(1, 2, 4).Move(1.7f, 9.2f, 0).Mirrored().Paint(Red);
    const Shape eyes = Stage::Disc(0.4f, Ink, 5).Move(1.1f, 7.2f, -2.5f).Mirrored();
    const Shape body = Bead({2.8, 3, 2.4}, coat, 7).Move(0, 2.6f, 0) + Bead({3, 2.4, 2.5}, coat, 7).Move(0, 6.8f, 0);
    return body + ears + eyes + Bead({0.9, 2, 0.9}, coat, 5).Move(-3.3f, 6.4f, -0.8f) +
           Post(2.3f, 0.7f, Red).Move(0, 4.4f, 0);
}

Shape ShowcaseBar() {
    const Shape bed = Block({36, 2, 8}, Steel, Gloss::Metal) +
                      Lit(Ground({-17, -3.2}, {17, 3.2}, Color::Hex(0xDDF4FF))).Move(0, 2.2f, 0);
    const Shape fish = TinyFish(Blue).Move(-11, 0, 0) + TinyFish(Tuna).Move(0, 0, 0) +
                       Block({7, 1.6, 4}, Salmon, Gloss::Fish).Move(12, 0, 0);
    // The bed and its fish move as one, so the fish stay on the lit surface. Shifted by -15, the
    // bed spans -33 to 3 and leaves the rest of the counter to the teapot, dish and cat.
    const Shape wares = (bed + fish.Move(0, 2.2f, 0)).Move(-15, 0, 0) + Furnishings::Teapot(Wainscot).Move(11, 0, 0) +
                        Dish(LanternRed, TinyNigiri(Egg)).Move(21, 0, -2) + LuckyCat(White).Move(32, 0, 0);
    const Shape crests =
        (Stage::Disc(3, Paper, 10) + Stage::Disc(1.5f, Indigo, 8).Move(0, 0, -0.3f)).Row(6, {12, 0, 0});
    return BarCounter(BarLength, Indigo, Palette::Counter, Gloss::Wood) + OnFront(crests) + wares.Move(0, BarHeight, 0);
}

Shape ConveyorBar() {
    constexpr Color Rims[] = {Sky, Red, Brass, Green, Pink, Blue};
    constexpr Color Toppings[] = {Salmon, Egg, Tuna};
    Shape wares = Slab(RoundedRect(58, 9, 4.4f, 2), 1).OnFloor().Paint(Steel, Gloss::Metal);
    // Even dishes take a nigiri with topping i / 2 and odd ones a maki, so six rims need three
    // toppings. The offset centres the row: x runs from -23.5 to 23.5 in steps of 9.4.
    for (int i = 0; i < 6; ++i)
        wares += Dish(Rims[i], i % 2 == 0 ? TinyNigiri(Toppings[i / 2]) : TinyMaki().Scale(1.3f))
                     .Move(float(i) * 9.4f - 23.5f, 1, 0);
    wares += LuckyCat(Brass).Scale(1.3f).Move(35, 0, 0) + Furnishings::Barrel(Red).Scale(0.85f).Move(-35, 0, 0);
    const Shape studs = Stage::Panel(4.4f, 4.4f, Brass).Turn(0, 0, 45).Row(8, {9.4, 0, 0}) +
                        Lit(Stage::Panel(78, 1.2f, LampLight)).Move(0, -4.4f, 0);
    // Longer and deeper than the counter's top by 1, so it shows as a brass band around the top's
    // lower edge.
    const Shape edge = Slat({BarLength + 5, 1, BarDepth + 1}, Brass, Gloss::Metal).Move(0, BarHeight - 2.6f, 0);
    return BarCounter(BarLength + 4, Lacquer, Ebony, Gloss::Ceramic) + edge + OnFront(studs) +
           wares.Move(0, BarHeight, 0);
}

// The wall turns inward at the rim and ends at 0.82 of the radius. The soil disc reaches 0.85,
// just under the rim, so no gap opens between them.
Shape Pot(float radius, float height, Color glaze, float gloss = Gloss::Ceramic) {
    return Lathe({{radius * 0.65f, 0}, {radius, height * 0.7f}, {radius, height}, {radius * 0.82f, height}}, 10)
               .Paint(glaze, gloss) +
           GroundDisc(radius * 0.85f, radius * 0.85f, Soy, 10).Move(0, height - 0.1f, 0);
}

Shape Twig() {
    const Shape leaf = Extrude(Leaf(5, 2.8f), 0.3f).Paint(Avocado);
    // The two green leaves sit on points of the stem's path, (1, 13) and (-4.5, 21), and must
    // follow if those points move. The yellow one is laid flat on the floor.
    return Pot(4.4f, 7, Rust, Gloss::Wood) +
           Tube({{0, 6, 0}, {1, 13, 0}, {-1, 19, 0}, {-4.5, 21, 0}}, {0.8f, 0.4f}, 5, 2).Paint(Brown) +
           leaf.Turn(0, 0, 150).Move(-4.5f, 21, 0) + leaf.Turn(0, 0, -70).Move(1, 13, 0) +
           leaf.Paint(Yellow).Turn(90, 40, 0).Move(5, 0.5f, -5);
}

Shape BambooPot() {
    Shape plant = Pot(5.6f, 8, Indigo);
    const Shape spray = Flat(Leaf(8, 2.6f)).Turn(-18, 0, 0).Ring(4).Paint(Cucumber);
    for (const Vec3 top : {Vec3{-3.5, 25, -1}, Vec3{0.5, 32, 2}, Vec3{4, 20, -1.5}}) {
        // Each cane starts at height 7, hidden below the soil at 7.9, and leans out to its top.
        // Turning the leaves by a multiple of the height gives each cane another angle without a
        // random source.
        plant += Rod({top.x * 0.4f, 7, top.z * 0.5f}, top, 0.9f, Avocado) + spray.Turn(0, top.y * 9, 0).Move(top);
        // The smaller spray hangs 6 below the top, with x drawn in to stay near the leaning cane.
        // For the first cane that is x = -2.8 at height 19, right on its line.
        plant += spray.Scale(0.7f).Turn(0, top.y * 5, 0).Move(top.x * 0.8f, top.y - 6, top.z);
    }
    return plant;
}

Shape Bonsai() {
    const Shape stand = Block({15, 8, 12}, Walnut) + Pot(7, 4, Wainscot).Move(0, 8, 0);
    const Shape trunk = Tube({{0, 11, 0}, {3, 17, 0}, {-2.5, 23, 0}, {0.5, 31, 0}}, {2.2f, 0.9f}, 6, 2).Paint(Brown);
    // Different seeds keep the three clumps from having the same lumps.
    return stand + trunk + Foliage({7.5, 3.4, 6.5}, Leaves, 1).Move(0, 32, 0) +
           Foliage({6.5, 2.8, 5.5}, Leaves, 2).Move(-7, 24, -2) + Foliage({6, 2.6, 5}, Leaves, 3).Move(7.5f, 21, -2);
}

Shape CherryInBloom() {
    const Shape urn = Pot(9, 9, Brass, Gloss::Metal) + Drum(9, 2, Ebony, 10);
    const Shape trunk = Tube({{0, 8, 0}, {2.5, 17, 0}, {-1.5, 26, 0}, {0, 36, 0}}, {2.8f, 1.3f}, 6, 2).Paint(Walnut);
    const Shape crown = Crown({13, 8.5, 11}, Blossom, 1, 5).Move(0, 41, 0) +
                        Foliage({8.5, 6.5, 8}, Pink, 2).Move(-10, 33, -3) +
                        Foliage({8.5, 6.5, 8}, Blossom, 3).Move(10, 32, -4);
    // The filter admits only spots where the crown's surface points upward, so its underside stays
    // free of flowers.
    const Shape flowers = crown.Scatter(Flat(Star(5, 1.7f, 1)).Paint(White).Move(0, 0.4f, 0), 14, 1,
                                        [](Vec3, Vec3 normal) { return normal.y > 0; });
    return urn + trunk + crown + flowers + Lantern(Gold, 0.8f).Move(-11, 23, -6) + Lantern(Gold, 0.8f).Move(11, 22, -8);
}

}  // namespace

Shape RoomModels::Table(int state, Color accent) {
    // The order of the builders is the meaning of state, which must be 0 to 3 because it indexes
    // the array directly. Bar and HallTree work the same way.
    constexpr Shape (*Tables[])(Color) = {BarrelTable, PineTable, ClothTable, LacquerTable};
    return Tables[state](accent);
}

Shape RoomModels::Bar(int state) {
    constexpr Shape (*Bars[])() = {TrestleBar, PineBar, ShowcaseBar, ConveyorBar};
    return Bars[state]();
}

Shape RoomModels::HallTree(int state) {
    constexpr Shape (*Trees[])() = {Twig, BambooPot, Bonsai, CherryInBloom};
    return Trees[state]();
}
