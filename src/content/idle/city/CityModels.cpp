/*
 * Models the city's restaurants, palace and fountain from a few shared parts. A building is a
 * stack of storeys and swept roofs with a doorway at the front, set back on a paved plot so that
 * the yard lies towards -z. Heights are written out by hand: a roof starts 1 above the walls it
 * covers, and the next storey starts a few units above the foot of that roof, so its walls rise
 * out of it. Changing one storey's height therefore means moving everything above it.
 */
#include "content/idle/city/CityModels.h"

#include "content/idle/models/Joinery.h"

using namespace Joinery;
using namespace Palette;
using namespace Shapes;

namespace {

/// One floor of a timber-framed house, with lit windows to the front and the left.
Shape Storey(Vec3 size, Color plaster, Color timber, int windows) {
    const Shape window = PaperWindow(11, size.y * 0.45f, timber, 2).Move(0, size.y * 0.48f, 0);
    // First and last window are 0.62 of the width apart: 52 wide with three windows gives steps of
    // 16.12. The max avoids dividing by zero for a single window. Windows stand 0.5 outside the
    // wall so that they do not coincide with it.
    return Slat(size, plaster) + AtCorners(Slat({3.6, size.y, 3.6}, timber), size.x, size.z) +
           window.Row(windows, {size.x * 0.62f / float(std::max(windows - 1, 1)), 0, 0})
               .Move(0, 0, -size.z / 2 - 0.5f) +
           window.Turn(0, 90, 0).Move(-size.x / 2 - 0.5f, 0, 0);
}

/// A doorway under a curtain, between two lanterns.
Shape Entrance(Color curtain, float lanternSpacing) {
    const Shape noren =
        (Stage::Panel(6, 8, curtain) + Stage::Disc(1.5f, White, 6).Move(0, 0, -0.4f)).Row(3, {6.6, 0, 0});
    // The layers step towards the viewer: lit door at -0.6, curtain at -1.4, its discs at -1.8. At
    // equal depths they would flicker through each other.
    return Lit(Stage::Panel(18, 20, LampLight)).Move(0, 10, -0.6f) + noren.Move(0, 17, -1.4f) +
           Lantern(LanternRed, 1.7f).Row(2, {lanternSpacing, 0, 0}).Move(0, 15, -7);
}

Shape Plot(Color paving, Color kerb) {
    // The paving lies 0.4 above the kerb's top and leaves 3 of the kerb showing on each side.
    return Block({100, 2, 88}, kerb) + Ground({-47, -41}, {47, 41}, paving).Move(0, 2.4f, 0);
}

Shape GiantNigiri() {
    const Shape fish = Bead({19, 4.6, 10}, Salmon, 10, Gloss::Fish).Stripes({1, 0, 0.4}, 7, 1.3f, SalmonFat).Bend(38);
    return Box({29, 11, 16}, 5, 2).Paint(Rice, Gloss::Rice).Move(0, 5.5f, 0) + fish.Move(0, 12.4f, 0);
}

Shape GiantMaki() {
    const Shape filling =
        GroundDisc(3.6f, 3.6f, Salmon, 8).Move(-2, 0, 1) + GroundDisc(2.6f, 2.6f, Avocado, 8).Move(3.4f, 0.3f, -1.6f);
    // Rice and filling lie 0.4 apart above the drum's end, so neither hides the other. The roll is
    // tilted as a whole, which shows the cut end to the front.
    return (Drum(12, 10, Nori, 14, Gloss::Plastic) + GroundDisc(10, 10, Rice, 14).Move(0, 10.4f, 0) +
            filling.Move(0, 10.8f, 0))
        .Turn(-55, 0, 0);
}

/// The golden fish that guards the end of a ridge.
Shape RoofFish() {
    // The tail starts at y 10, just below the body's end at 11, so no gap shows between them.
    const Shape tail = Extrude({{0, 0}, {5, 7}, {0, 5}, {-4, 8}}, 1.6f).Move(1, 10, 0);
    return (Tube({{-4, 2, 0}, {2, 4, 0}, {1, 11, 0}}, {3.6f, 1.4f}, 6, 2) + tail).Paint(Brass, Gloss::Metal);
}

Shape Banner(Color cloth) {
    return Post(0.8f, 40, Bamboo, 4) +
           (Stage::Panel(9, 26, cloth) + Stage::Disc(2.6f, White, 7).Row(2, {0, 9, 0}).Move(0, 0, -0.4f))
               .Move(5, 26, 0);
}

Shape Topiary(Color leaves) {
    return Post(4, 5, Porcelain) + Foliage(Vec3::All(7), leaves, 1, 6).Move(0, 10, 0);
}

}  // namespace

Shape CityModels::BronzeRestaurant() {
    // The doorway moves by half the house's depth, 44 / 2 = 22, to meet the front wall, and its
    // lanterns are as far apart as the wall is wide.
    const Shape house = Storey({62, 28, 44}, Cream, DarkWood, 2) + Entrance(Indigo, 62).Move(0, 0, -22) +
                        SweptRoof(78, 58, 18, Color::Hex(0xD9824A), DarkWood).Move(0, 29, 0) +
                        GiantMaki().Move(0, 45, 2);
    const Shape yard = Banner(Red).Move(-44, 0, -32) + Block({20, 6, 7}, Grain).Move(30, 0, -32);
    // House and yard rise by 2 to stand on the kerb block. The house alone moves back by 12, which
    // puts its front wall at -10 and leaves room for the yard.
    return Plot(Color::Hex(0xF1DFBE), Color::Hex(0xCD8450)) + (house.Move(0, 0, 12) + yard).Move(0, 2, 0);
}

Shape CityModels::SilverRestaurant() {
    // The lower walls end at 27 and their roof starts at 28. The upper walls go from 33 to 56,
    // with their roof at 57.
    const Shape house = Storey({70, 27, 50}, Palette::Wall, Indigo, 2) + Entrance(Red, 70).Move(0, 0, -25) +
                        SweptRoof(86, 64, 13, Slate, Steel).Move(0, 28, 0) +
                        Storey({52, 23, 34}, Porcelain, Indigo, 3).Move(0, 33, 0) +
                        SweptRoof(70, 50, 14, Slate, Steel).Move(0, 57, 0) + GiantNigiri().Move(0, 69, 0);
    const Shape yard = Topiary(Leaves).Row(2, {44, 0, 0}).Move(0, 0, -33) + Banner(Blue).Move(-45, 0, -34);
    return Plot(Color::Hex(0xE9EEF6), Steel) + (house.Move(0, 0, 10) + yard).Move(0, 2, 0);
}

Shape CityModels::GoldRestaurant() {
    Shape house = Storey({72, 26, 52}, Paper, Lacquer, 2) + Entrance(Purple, 72).Move(0, 0, -26) +
                  SweptRoof(92, 68, 13, Lacquer, Brass).Move(0, 27, 0);
    // The same stacking twice more: 32 + 22 + 1 = 55 for this roof, and 60 + 20 + 1 = 81 for the
    // top one.
    house +=
        Storey({54, 22, 38}, Paper, Lacquer, 3).Move(0, 32, 0) + SweptRoof(74, 54, 12, Lacquer, Brass).Move(0, 55, 0);
    house +=
        Storey({36, 20, 26}, Paper, Lacquer, 2).Move(0, 60, 0) + SweptRoof(56, 42, 14, Brass, Lacquer).Move(0, 81, 0);
    house += Extrude(Star(5, 11, 5.4f), 4, 1.2f, 1).Paint(Brass, Gloss::Metal).Move(0, 104, 0);
    // The carpet ends at -14, behind the front wall at -16, so no gap shows at the door. At 0.8 +
    // 2 it lies above the paving's 2.4.
    const Shape yard =
        Topiary(Blossom).Row(2, {50, 0, 0}).Move(0, 0, -34) + Ground({-9, -41}, {9, -14}, Lacquer).Move(0, 0.8f, 0);
    return Plot(Color::Hex(0xFFF3DC), Brass) + (house.Move(0, 0, 10) + yard).Move(0, 2, 0);
}

Shape CityModels::Palace() {
    const Color verdigris = Color::Hex(0x39B5A0);
    Shape keep =
        Slat({108, 16, 78}, Stone).Taper(1, 0.88f) + Slat({22, 12, 14}, Lacquer).Taper(1.2f, 1).Move(0, 0, -40);
    // The stone foot is 16 high, so this storey moves up by 16 together with its doorway. Its
    // walls end at 41, under the roof at 42.
    keep += (Storey({86, 25, 58}, Porcelain, Ebony, 4) + Entrance(Lacquer, 88).Move(0, 0, -30)).Move(0, 16, 0) +
            SweptRoof(110, 78, 14, verdigris, Brass).Move(0, 42, 0);
    keep += Storey({66, 23, 44}, Porcelain, Ebony, 3).Move(0, 48, 0) +
            SweptRoof(88, 62, 13, verdigris, Brass).Move(0, 72, 0);
    keep +=
        Storey({46, 22, 30}, Brass, Ebony, 2).Move(0, 78, 0) + SweptRoof(70, 48, 16, verdigris, Brass).Move(0, 101, 0);
    // One fish is placed at x 14, and mirroring adds its twin at -14.
    keep += RoofFish().Move(14, 116, 0).Mirrored();
    // The plot grows to 130 wide but keeps its height, so the palace still stands at 2. Its place
    // in the city has to allow for the extra 15 on either side.
    return Plot(Color::Hex(0xFFF3DC), Brass).Scale(1.3f, 1, 1.15f) + keep.Move(0, 2, 6) +
           Banner(Purple).Scale(1.2f).Row(2, {104, 0, 0}).Move(-5, 2, -44);
}

Shape CityModels::Fountain() {
    // The water's radius of 21.5 is more than the inner wall's 21, which hides its edge inside the
    // rim.
    const Shape basin = Lathe({{24, 0}, {24, 5}, {21, 5}, {21, 3.4}}, 14).Paint(Porcelain) +
                        GroundDisc(21.5f, 21.5f, Water, 14).Glossy(1).Move(0, 3.6f, 0);
    // The pedestal starts at 3, below the water at 3.6, so it seems to rise out of it.
    return basin + Lathe({{4, 3}, {3, 10}, {10, 14}, {0, 14}}, 9).Paint(Porcelain) +
           TinyFish(Orange).Scale(2.6f).Turn(-90, 0, -70).Move(0, 25, 0);
}
