#include "content/core/backdrops/Walls.h"

#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/kit/Palette.h"
#include "content/kit/Tableware.h"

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

/// Lit paper behind a lattice, between two posts.
Shape PaperScreen(const Theme& theme, Vec2 size) {
    constexpr float Mesh = 4.4f;
    const Shape posts = Beam({1.6, size.y, 2}, theme.trim).Row(2, {size.x + 1.6f, 0, 0});
    const Shape paper = Panel(size.x, size.y, Palette::Paper).Slot(GlowSlot).Move(0, 0, -0.8f);
    const Shape laths = Panel(0.35f, size.y, Palette::Grain).Row(int(size.x / Mesh), {Mesh, 0, 0}) +
                        Panel(size.x, 0.35f, Palette::Grain).Row(int(size.y / Mesh), {0, Mesh, 0});
    return posts + paper + laths.Move(0, 0, -1);
}

Shape Doorway(const Theme& theme) {
    constexpr Vec2 Size = {23, 34};
    return PaperScreen(theme, Size).Move(0, FloorY + Size.y / 2, 0) + Curtain(theme, 5).Move(0, FloorY + Size.y, -1.6f);
}

/// A string of flags across the room, high above the counter.
Shape Bunting(const Theme& theme) {
    constexpr float Spacing = 6, Sag = 13;
    const auto cordAt = [](float x) { return Vec3(x, LintelY - Sag * (1 - x * x / (KitchenWall * KitchenWall)), 0); };
    const Color colors[] = {theme.cloth, Palette::Paper, theme.lantern, Palette::Gold};
    Shape flags;
    for (int flag = 0; flag < int(2 * KitchenWall / Spacing); ++flag) {
        const float x = flag * Spacing - KitchenWall;
        const Vec2 left = cordAt(x).XY(), right = cordAt(x + Spacing).XY();
        flags += Cutout({left, right, (left + right) / 2 + Vec2::Down * Spacing}, colors[flag % 4]);
    }
    // It goes on, level, to the wall behind the cook.
    const Shape cord = Panel(-RearWall - KitchenWall, 0.3f, theme.trim).Move((RearWall - KitchenWall) / 2, LintelY, 0);
    return (flags + cord).TwoSided().Turn(0, -90, 0);
}

/// The middle of a kitchen wall and what flanks it, at z = 0.
Shape KitchenFeature(const Theme& theme, int variant) {
    const Shape ornament = theme.ornaments[variant % 2]().Scale(1.2f).Move(0, 10, -0.5f);
    const Shape pantry = Shelf(theme, Jar(Palette::Salmon, theme.cloth), Bottle(Palette::Soy, Palette::Gold),
                               Jar(Palette::Avocado, Palette::Cream));
    const Shape barrel = Barrel(theme.cloth).Move(0, FloorY, -5);
    switch (variant) {
        case 0:
            return Window(theme, 28).Move(0, 10, 0) + pantry.Move(-30, 5, 0) + ornament.Move(29, 0, 0) +
                   barrel.Row(2, {9.5, 0, 0}).Move(26, 0, 0);
        case 1: return Doorway(theme) + ornament.Move(-29, 0, 0) + pantry.Move(31, 7, 0) + barrel.Move(-22, 0, 0);
        default:
            return pantry.Move(0, 2, 0) + Curtain(theme, 5).Move(0, 22, -1) + Window(theme, 28).Move(-30, 10, 0) +
                   ornament.Move(30, 0, 0) + barrel.Move(19, 0, 0);
    }
}

}  // namespace

Shape Walls::Floor(const Theme& theme, float near, float far) {
    constexpr int Columns = 12;
    const int rows = Math::RoundToInt((far - near) * Columns / CellLength);
    const Vec2 size = {CellLength / Columns, (far - near) / rows};
    Shape floor;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Shape tile = Panel(size.x, size.y, (row + column) % 2 == 0 ? theme.floor : theme.tile).Turn(90, 0, 0);
            floor += tile.Move((column + 0.5f) * size.x - CellLength / 2, FloorY, near + (row + 0.5f) * size.y);
        }
    }
    return floor;
}

Shape Walls::Ceiling(const Theme& theme) {
    const Shape rafters = Beam({2.4, 3, RoomDepth}, theme.trim).Row(4, {CellLength / 4, 0, 0});
    return (Panel(CellLength, RoomDepth, theme.wall.Lighter(0.4f)).Slot(GlowSlot).Turn(-90, 0, 0) + rafters)
        .Move(0, CeilingY, RoomMiddle);
}

Shape Walls::Facing(const Theme& theme, float depth) {
    const Shape wall = BareWall(theme, CellLength).Move(0, 0, depth);
    if (depth >= KitchenWall) return wall;
    const Shape cheek = BareWall(theme, KitchenWall - depth).Turn(0, -90, 0);
    return wall + cheek.Move(CellLength / 2, 0, (KitchenWall + depth) / 2).Mirrored();
}

Shape Walls::Rear(const Theme& theme) {
    const Shape windows = PaperScreen(theme, {26, 20}).Row(2, {46, 0, 0}).Move(0, 14, 0);
    return (BareWall(theme, CellLength) + windows).Turn(0, 180, 0).Move(0, 0, RearWall);
}

Shape Walls::KitchenDressing(const Theme& theme, int variant) {
    constexpr float LanternY = 22;
    const Shape lanterns =
        PaperLantern(theme.lantern, CeilingY - LanternY, 10).Scale(1.2f).Row(3, {CellLength / 3, 0, 0});
    return (KitchenFeature(theme, variant) + lanterns.Move(CellLength / 6, LanternY, -7)).Move(0, 0, KitchenWall) +
           Bunting(theme).Move(CellLength / 2 - 1, 0, 0) +
           Stool(theme.cloth).Row(2, {50, 0, 0}).Move(0, FloorY, KitchenCounterFar + 6);
}

Shape Walls::OrderDressing(const Theme& theme) {
    constexpr float LanternY = 18.5f, CurtainY = 26;
    const Shape lanterns = Tableware::Lantern(theme.lantern).Slot(GlowSlot).Move(0, 4.5f, 0).Row(2, {24.5, 0, 0});
    const Shape posts =
        Beam({1.6, LintelY - FloorY, 1.8}, theme.trim).Row(2, {36, 0, 0}).Move(0, (LintelY + FloorY) / 2, 0);
    const Shape ornaments = theme.ornaments[0]().Move(-32, 10, -0.5f) + theme.ornaments[1]().Move(32, 10, -0.5f);
    const Shape dressing = Window(theme, 56).Move(0, 8.5f, 0) + lanterns.Move(0, LanternY, -3.5f) + posts +
                           ornaments + Curtain(theme, 6).Move(0, CurtainY, -2.4f);
    return dressing.Move(0, 0, OrderWall);
}

Shape Walls::End(const Theme& theme, int side) {
    // The wall is centred on the room, and its window on the cooking lane.
    const Shape wall =
        BareWall(theme, RoomDepth).Move(-RoomMiddle * side, 0, 0) + Window(theme, 28).Scale(1.3f).Move(0, 16, 0);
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
    return swag.Row(3, {SwagWidth, 0, 0}).Move(0, 22.5f, OrderWall - 3) + flakes.Move(0, 0, OrderWall - 0.2f);
}
