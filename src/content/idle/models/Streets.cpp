/*
 * Builds ground, greenery, houses and vehicles out of Joinery's parts. Areas divide themselves
 * into tiles by their size, while the cars, the taxi and the van are a Chassis and a Cabin with
 * extras added. Road markings lie slightly above the surface, dashes at 0.4 and crossing stripes
 * at 0.5, so that they do not share a plane with it or with each other.
 */
#include "content/idle/models/Streets.h"

#include "content/idle/models/Joinery.h"

using namespace Joinery;
using namespace Palette;
using namespace Shapes;

namespace Streets {
namespace {

constexpr Color Tarmac = Color::Hex(0x7683AC), Glazing = Color::Hex(0xBDE8FA);

// Rounds to whole cells, so tiles stretch to fill the length: 100 in cells of 30 gives 3. The
// minimum of 1 keeps a narrow strip from vanishing.
int CellsIn(float length, float cell) {
    return std::max(1, Math::RoundToInt(length / cell));
}

// One wheel is tipped so that its hub faces outwards, lifted by its radius to touch the ground,
// then mirrored and repeated along z. With a single axle the base has no effect.
Shape Wheels(float track, int axles, float base) {
    const Shape wheel = Post(4.2f, 3, Charcoal, 8) + GroundDisc(2, 2, Steel, 6).Move(0, 3.2f, 0);
    return wheel.Turn(0, 0, -90).Move(track / 2 - 2.4f, 4.2f, 0).Mirrored().Row(axles, {0, 0, base});
}

Shape Chassis(Color paint) {
    const Shape lamp = Bead({1.8, 1.6, 0.8}, LampLight, 4).Move(6, 8.4f, 20).Mirrored();
    return Box({20, 9, 40}, 4, 2).Paint(paint, Gloss::Ceramic).Move(0, 7.6f, 0) + Lit(lamp) + Wheels(21, 2, 24);
}

Shape Cabin(float length, Color roof) {
    return Box({17.5, 10, length}, 2.5f, 1).Taper(1.05f, 0.82f).Paint(Glazing, Gloss::Liquid).Move(0, 14.6f, 0) +
           Block({15.5, 1.8, length * 0.8f}, roof, Gloss::Ceramic).Move(0, 18.8f, 0);
}

}  // namespace

Shape Grass(Vec2 low, Vec2 high) {
    const auto mown = [](int column, int row) { return (column + row) % 2 == 0 ? Lawn : Lawn.Darker(0.035f); };
    // The caps bound the number of tiles on large lawns, where the tiles grow instead: a width of
    // 720 gives 10 of 72, not 20 of 36.
    return Tiles(low, high, std::min(CellsIn(high.x - low.x, 36), 10), std::min(CellsIn(high.y - low.y, 36), 8), mown);
}

Shape Pavement(Vec2 low, Vec2 high) {
    const auto slab = [](int column, int row) { return Color::Hex((column + row) % 2 == 0 ? 0xF3E6D6 : 0xE8D8C6); };
    return Tiles(low, high, CellsIn(high.x - low.x, 30), CellsIn(high.y - low.y, 30), slab);
}

Shape Road(Vec2 low, Vec2 high) {
    constexpr float DashSpacing = 44;
    const Vec2 size = high - low, middle = (low + high) / 2;
    // The count is rounded down to an even number, so the middle of the road falls between two
    // dashes: a length of 230 gives 5, then 4, at 22 and 66 to either side.
    const Shape dashes =
        Ground({-9, -1}, {9, 1}, Cream).Row(int(Math::Max(size.x, size.y) / DashSpacing) / 2 * 2, {DashSpacing, 0, 0});
    return Ground(low, high, Tarmac) + dashes.Turn(0, size.x > size.y ? 0 : 90, 0).Move(middle.x, 0.4f, middle.y);
}

Shape Crossing(float roadWidth) {
    return Ground({-11, -2.6}, {11, 2.6}, White).Row(6, {0, 0, roadWidth / 6}).Move(0, 0.5f, 0);
}

Shape RoundTree(Color leaves) {
    return Lathe({{2.4, 0}, {1.5, 4}, {1.4, 17}}, 5).Paint(Brown) +
           Crown({11.5, 10, 11.5}, leaves, 1, 5).Move(0, 22, 0);
}

Shape Shrub(int seed) {
    return Foliage({8, 6, 7}, Leaves, seed, 8).Move(0, 3.5f, 0) +
           Bead(Vec3::All(1.3f), seed % 2 == 0 ? Pink : White, 4).Move(3.4f, 8.6f, 0).Ring(3);
}

Shape House(Color plaster, Color tiles, int storeys) {
    constexpr float Width = 64, Depth = 48, Storey = 28;
    const float height = Storey * float(storeys);
    Shape house = Slat({Width, height, Depth}, plaster) + Slat({Width + 1, 4, Depth + 1}, plaster.Darker(0.25f));
    const Shape window = PaperWindow(12, 11, DarkWood, 2);
    for (int storey = 0; storey < storeys; ++storey) {
        const float y = Storey * float(storey) + 15;
        // The ground floor has two windows, 40 apart, which leaves the middle free for the door;
        // upper floors have three.
        house += window.Row(storey == 0 ? 2 : 3, {storey == 0 ? 40.f : 20.f, 0, 0}).Move(0, y, -Depth / 2 - 0.4f);
        house += window.Turn(0, 90, 0).Move(-Width / 2 - 0.4f, y, 0);
    }
    house += Stage::Panel(13, 21, Walnut).Move(0, 10.5f, -Depth / 2 - 0.8f);
    return house + SweptRoof(Width + 14, Depth + 14, 17, tiles, tiles.Darker(0.3f)).Move(0, height + 1, 0);
}

Shape Hatchback(Color paint) {
    return Chassis(paint) + Cabin(23, White).Move(0, 0, -3);
}

Shape Taxi() {
    return Chassis(Yellow) + Cabin(20, Yellow).Move(0, 0, -1) + Lit(Block({7, 2.6, 3}, White)).Move(0, 20.4f, -1);
}

Shape DeliveryVan() {
    const Shape badge = (Stage::Disc(5, Nori, 10) + Stage::Disc(3.9f, Rice, 10).Move(0, 0, -0.3f) +
                         Stage::Disc(1.8f, Salmon, 7).Move(0, 0, -0.6f));
    return Chassis(Wainscot) + Cabin(14, Wainscot).Move(0, 0, 9) +
           Block({20, 16, 23}, White, Gloss::Plastic).Move(0, 9, -8) +
           badge.Turn(0, 90, 0).Move(-10.3f, 17, -8).Mirrored();
}

Shape SushiTrailer() {
    const Shape rice = Box({15, 9, 24}, 4, 2).Paint(Rice, Gloss::Rice).Move(0, 11.5f, 0);
    const Shape fish =
        Bead({9, 3.4, 15}, Salmon, 8, Gloss::Fish).Stripes({0.3, 0, 1}, 6, 1.1f, SalmonFat).Move(0, 16.6f, 0);
    // The fish is centred only 0.6 above the top of the rice, at 16, so it sinks in and no gap
    // shows.
    return Block({18, 2, 28}, Indigo).Move(0, 5, 0) + Wheels(22, 1, 0) + Rod({0, 6, 12}, {0, 6, 22}, 0.8f, Steel) +
           rice + fish;
}

}  // namespace Streets
