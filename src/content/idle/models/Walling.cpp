/*
 * Builds walls, copings and floors to the measures in RoomPlan. A whole wall runs along x, centred
 * on the origin with its face at z = 0, so callers add decorations at small negative z and then
 * move it all into place. Cut walls and floorboards take room coordinates directly.
 */
#include "content/idle/models/Walling.h"

#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomPlan.h"

using namespace Joinery;
using namespace RoomPlan;
using namespace Shapes;

namespace Walling {

Shape Wall(float length, const WallStyle& style) {
    const float low = style.wainscotHeight, high = WallHeight - low;
    const Shape plaster = Stage::Panel(length, high, style.plaster)
                              .Fade({0, -high / 2, 0}, {0, high, 0}, style.plaster.Darker(0.12f))
                              .Move(0, low + high / 2, 0);
    const Shape wainscot =
        Stage::Panel(length, low, style.wainscot).Fade({0, low / 2, 0}, {0, -low, 0}, style.wainscot.Darker(0.3f));
    // Straddles the joint between plaster and wainscot and hides it.
    const Shape rail = Slat({length, 1.6, 1.6}, style.timber).Move(0, low - 0.8f, 0);
    const Shape beam = Block({length + 4, 3.4, WallThickness + 1.5}, style.timber).Move(0, WallHeight - 1, 1.5f);
    const Shape posts =
        Block({4.5, WallHeight, WallThickness + 2}, style.timber).Row(2, {length, 0, 0}).Move(0, 0, 1.5f);
    return plaster + wainscot.Move(0, low / 2, 0) + rail + beam + posts;
}

// Takes the ends of the centre line and adds half a thickness beyond each, so it serves walls
// along either axis.
Shape CutWall(Vec2 from, Vec2 to, const WallStyle& style) {
    const Vec3 size{std::abs(to.x - from.x) + WallThickness, CutWallHeight - 1.4f,
                    std::abs(to.y - from.y) + WallThickness};
    const Shape cap = Block({size.x + 1, 1.6, size.z + 1}, style.timber).Move(0, size.y, 0);
    return (Slat(size, style.wainscot) + cap).Move((from.x + to.x) / 2, 0, (from.y + to.y) / 2);
}

Shape Coping(float length, Color tiles, Color trim) {
    const Shape slope = Extrude({{-7, 0}, {7, 0}, {0, 5}}, length + 8).Turn(0, 90, 0).Paint(tiles, Gloss::Plastic);
    // Runs from eave to ridge on the front slope only. A length of 94 gives 11 ribs spanning 90.
    const Shape rib = Rod({0, 0.2, -7.2}, {0, 5.1, 0}, 0.7f, tiles.Lighter(0.15f));
    const Shape ridge = Block({length + 11, 2, 2.4}, trim, Gloss::Metal).Move(0, 4.4f, 0);
    return (slope + rib.Row(int(length / 9) + 1, {9, 0, 0}) + ridge).Move(0, WallHeight + 2, 2);
}

Shape BareBricks() {
    const Outline scar = SmoothLoop({{-10, -3}, {-3, -6}, {8, -5}, {10, 1}, {3, 6}, {-7, 4}}, 2);
    const Shape brick = Stage::Panel(4.6f, 2.2f, Rust);
    // Rows of two above and below a row of three are offset by half a brick, as in a real bond.
    const Shape courses = brick.Row(3, {5.2, 0, 0}) + brick.Row(2, {5.2, 0, 0}).Row(2, {0, 5.6, 0});
    return Stage::Cutout(scar, Color::Hex(0xE9D3B0)) + courses.Move(0, 0, -0.3f);
}

Shape Floorboards(Vec2 low, Vec2 high, Color wood, float wear) {
    constexpr float BoardWidth = 10, Seam = 0.6f;
    Rng rng(7);
    Shape boards;
    // Rows are not trimmed at the far edge, so the depth should be a multiple of BoardWidth; the
    // kitchen's 90 gives nine. The margin of 1 stops rounding from adding another row.
    for (float z = low.y; z < high.y - 1; z += BoardWidth) {
        for (float x = low.x; x < high.x;) {
            const float end = Math::Min(x + rng.Range(30, 62), high.x), shade = rng.Range(-wear, wear);
            const Color color = shade < 0 ? wood.Darker(-shade) : wood.Lighter(shade);
            boards += Ground({x, z}, {end - Seam, z + BoardWidth - Seam}, color, Gloss::Wood);
            boards += Ground({end - Seam, z}, {end, z + BoardWidth - Seam}, wood.Darker(0.15f + wear));
            x = end;
        }
        boards += Ground({low.x, z + BoardWidth - Seam}, {high.x, z + BoardWidth}, wood.Darker(0.15f + wear));
    }
    return boards;
}

}  // namespace Walling
