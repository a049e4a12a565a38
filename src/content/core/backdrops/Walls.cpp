#include "content/core/backdrops/Walls.h"

#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/kit/Palette.h"

using namespace Furnishings;
using namespace Shapes;
using namespace Stage;

namespace {

constexpr float RailY = -3.5f, LintelY = 36;
constexpr float RoomDepth = KitchenWall - RearWall, RoomMiddle = (KitchenWall + RearWall) / 2;

/// A band of wall between two heights, a little darker at the height `shadedY`.
Shape Band(float width, float bottom, float top, Color color, float shadedY) {
    const float litY = shadedY == top ? bottom : top;
    return Panel(width, top - bottom, color)
        .Move(0, (top + bottom) / 2, 0)
        .Fade({0, litY, 0}, {0, shadedY, 0}, color.Darker(0.14f));
}

/// Plaster over a wainscot, with its timbers, at z = 0 and facing the viewer.
Shape BareWall(const Theme& theme, float width) {
    const float height = CeilingY - FloorY;
    return Band(width, FloorY, RailY, theme.wainscot, FloorY) + Band(width, RailY, CeilingY, theme.wall, CeilingY) +
           Beam({width, 1.1, 1.4}, theme.trim).Move(0, RailY, 0) +
           Beam({width, 2.4, 2}, theme.trim).Move(0, LintelY, 0) +
           Beam({2.4, height, 2.4}, theme.trim).Row(2, {width - 2.4f, 0, 0}).Move(0, FloorY + height / 2, 0);
}

Shape Floor(const Theme& theme) {
    constexpr float Tile = 12.5f;
    Shape floor;
    for (int row = 0; row < int(RoomDepth / Tile); ++row) {
        const float z = RearWall + (row + 0.5f) * Tile;
        const bool isUnderCounter = z - Tile / 2 > CounterNear + 2 && z + Tile / 2 < OrderCounterFar - 2;
        for (int column = 0; column < int(CellLength / Tile) && !isUnderCounter; ++column) {
            const Shape tile = Panel(Tile, Tile, (row + column) % 2 == 0 ? theme.floor : theme.tile).Turn(90, 0, 0);
            floor += tile.Move((column + 0.5f) * Tile - CellLength / 2, FloorY, z);
        }
    }
    return floor;
}

/// Of radius 10.
Shape Window(const Theme& theme, int sides) {
    const Shape frame = Torus(10.4f, 0.8f, sides, 6).Turn(90, 0, 0).Paint(theme.trim, Gloss::Wood);
    return (frame + theme.view().Slot(GlowSlot)).Move(0, 0, -1);
}

/// Short split curtains, hanging from y = 0.
Shape Curtain(const Theme& theme, int flaps) {
    constexpr float FlapWidth = 5.6f, Drop = 6;
    const Shape flap =
        Cutout(RoundedRect(FlapWidth - 0.3f, Drop, 0.5f, 1), theme.cloth) + theme.emblem().Move(0, -0.8f, -0.1f);
    const float half = FlapWidth * flaps / 2;
    return flap.Move(0, -Drop / 2, 0).Row(flaps, {FlapWidth, 0, 0}) +
           Capsule({-half, 0, 0}, {half, 0, 0}, 0.45f, 5).Paint(Palette::Bamboo);
}

Shape Shelf(const Theme& theme, const Shape& left, const Shape& middle, const Shape& right) {
    const Shape things = left.Move(-6, 0, 0) + middle + right.Move(6, 0, 0);
    return (Beam({26, 1, 5}, theme.trim).Move(0, -0.5f, 0) + things.Scale(1.3f)).Move(0, 0, -2.6f);
}

Shape Doorway(const Theme& theme) {
    constexpr float Width = 23, Height = 34;
    const Shape posts = Beam({1.6, Height, 2}, theme.trim).Row(2, {Width + 1.6f, 0, 0});
    const Shape light = Panel(Width, Height, Palette::Paper).Slot(GlowSlot).Move(0, 0, -0.8f);
    const Shape laths = Panel(0.35f, Height, Palette::Grain).Row(5, {3.8, 0, 0}) +
                        Panel(Width, 0.35f, Palette::Grain).Row(6, {0, 5, 0});
    return (posts + light + laths.Move(0, 0, -0.9f)).Move(0, FloorY + Height / 2, 0) +
           Curtain(theme, 5).Move(0, FloorY + Height, -1.6f);
}

/// The middle of a kitchen wall and what flanks it, at z = 0.
Shape KitchenFeature(const Theme& theme, int variant) {
    const Shape ornament = theme.ornaments[variant % 2]().Scale(1.2f).Move(0, 10, -0.5f);
    const Shape pantry = Shelf(theme, Jar(Palette::Salmon, theme.cloth), Bottle(Palette::Soy, Palette::Gold),
                               Jar(Palette::Avocado, Palette::Cream));
    const Shape barrel = Barrel(theme.cloth).Move(0, FloorY, -5);
    switch (variant) {
        case 0:
            return Window(theme, 20).Move(0, 10, 0) + pantry.Move(-30, 5, 0) + ornament.Move(29, 0, 0) +
                   barrel.Row(2, {9.5, 0, 0}).Move(26, 0, 0);
        case 1: return Doorway(theme) + ornament.Move(-29, 0, 0) + pantry.Move(31, 7, 0) + barrel.Move(-22, 0, 0);
        default:
            return pantry.Move(0, 2, 0) + Curtain(theme, 5).Move(0, 22, -1) + Window(theme, 20).Move(-30, 10, 0) +
                   ornament.Move(30, 0, 0) + barrel.Move(19, 0, 0);
    }
}

}  // namespace

Shape Walls::Shell(const Theme& theme, float wallDepth) {
    const Shape paperWindows = Panel(26, 20, Palette::Paper).Slot(GlowSlot).Row(2, {46, 0, 0}).Move(0, 14, -0.3f);
    Shape shell = Floor(theme) + BareWall(theme, CellLength).Move(0, 0, wallDepth) +
                  (BareWall(theme, CellLength) + paperWindows).Turn(0, 180, 0).Move(0, 0, RearWall) +
                  Panel(CellLength, RoomDepth, theme.wall.Lighter(0.4f)).Turn(-90, 0, 0).Move(0, CeilingY, RoomMiddle);
    if (wallDepth < KitchenWall) {
        const Shape cheek = BareWall(theme, KitchenWall - wallDepth).Turn(0, -90, 0);
        shell += cheek.Move(CellLength / 2, 0, (KitchenWall + wallDepth) / 2).Mirrored();
    }
    return shell;
}

Shape Walls::KitchenDressing(const Theme& theme, int variant) {
    constexpr float LanternY = 22;
    const Shape lanterns =
        PaperLantern(theme.lantern, CeilingY - LanternY, 10).Scale(1.2f).Row(3, {CellLength / 3, 0, 0});
    return (KitchenFeature(theme, variant) + lanterns.Move(CellLength / 6, LanternY, -7)).Move(0, 0, KitchenWall) +
           Stool(theme.cloth).Row(4, {25, 0, 0}).Move(0, FloorY, KitchenCounterFar + 6);
}

Shape Walls::OrderDressing(const Theme& theme) {
    constexpr float LanternY = 13.5f, CurtainY = 23.5f;
    const Shape lanterns = PaperLantern(theme.lantern, CeilingY - LanternY, 14).Scale(0.95f).Row(2, {22.5, 0, 0});
    const Shape posts =
        Beam({1.6, LintelY - FloorY, 1.8}, theme.trim).Row(2, {36, 0, 0}).Move(0, (LintelY + FloorY) / 2, 0);
    const Shape ornaments = theme.ornaments[0]().Move(-32, 10, -0.5f) + theme.ornaments[1]().Move(32, 10, -0.5f);
    const Shape dressing = Window(theme, 32).Scale(0.95f).Move(0, 7.5f, 0) + lanterns.Move(0, LanternY, -3.5f) + posts +
                           ornaments + Curtain(theme, 6).Move(0, CurtainY, -2.4f);
    return dressing.Move(0, 0, OrderWall);
}

Shape Walls::End(const Theme& theme, int side) {
    // The wall is centred on the room, and its window on the cooking lane.
    const Shape wall =
        BareWall(theme, RoomDepth).Move(-RoomMiddle * side, 0, 0) + Window(theme, 20).Scale(1.3f).Move(0, 16, 0);
    return wall.Turn(0, 90.f * side, 0).Move(CellLength / 2 * side, 0, 0);
}

Shape Walls::NewYearDressing() {
    constexpr float SwagWidth = 12, Sag = 2.2f;
    const auto wireAt = [](float x) { return Vec3(x, -Sag * Math::CosDeg(180 * x / SwagWidth), 0); };
    const Color colors[] = {Palette::Gold, Palette::Pink, Palette::Sky, Palette::Avocado, Palette::Orange};
    Shape swag = Tube({wireAt(-6), wireAt(-3), wireAt(0), wireAt(3), wireAt(6)}, 0.09f, 3, 2).Paint(Palette::Nori);
    for (int bulb = 0; bulb < 5; ++bulb) {
        const Shape glass = Ellipsoid({0.36, 0.5, 0.36}, 5).Paint(colors[bulb], Gloss::Liquid).Slot(GlowSlot);
        swag += glass.Move(wireAt((bulb - 2) * SwagWidth / 5) - Vec3::Up * 0.45f);
    }
    const Shape flake = Cutout(Star(6, 0.9f, 0.35f), Palette::White);
    const Shape flakes =
        (flake.Move(12.6f, 4.5f, 0) + flake.Scale(0.7f).Move(11, 0.4f, 0) + flake.Scale(0.6f).Move(14.4f, 1.2f, 0))
            .Mirrored();
    return swag.Row(3, {SwagWidth, 0, 0}).Move(0, 20, OrderWall - 3) + flakes.Move(0, 0, OrderWall - 0.2f);
}
