/*
 * Builds the meshes of one cell of the room out of a theme's colours and models. The helpers shape
 * each piece round a handy origin, facing the viewer at -z; the public functions join the pieces,
 * turn them where a wall faces another way, and move them to their depth last, since a turn after
 * the move would swing them round the room's origin. Shared heights keep timbers and wall bands
 * level from one wall to the next. Lit paper goes into the glow slot. No state is kept between
 * calls.
 */
#include "content/core/backdrops/Walls.h"

#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/kit/Palette.h"
#include "content/kit/Tableware.h"

using namespace Furnishings;
using namespace Shapes;
using namespace Stage;

namespace {

// Heights at which the wall changes material: wainscot below the rail, paper up to the lintel,
// windows up to the transom, boards above. Bunting and posts use them too, so moving one shifts
// more than the bare wall.
constexpr float RailY = -3.5f, LintelY = 36, TransomY = 52;
// The room is 150 deep, from -90 to 60, and its middle lies at -15, not at the counter's origin.
constexpr float RoomDepth = KitchenWall - RearWall, RoomMiddle = (KitchenWall + RearWall) / 2;

/// Upright boards between two heights, in two tones that both fade towards `tint` at the top.
Shape Boards(float width, float bottom, float top, Color color, Color tint, float boardWidth) {
    // Rounds to whole pairs and stretches them to fill the width: 30 wide with boards of 4 gives 4
    // pairs of 7.5, so boards of 3.75. The width must be large enough to give at least one pair,
    // as it is divided by their number.
    const int pairs = Math::RoundToInt(width / boardWidth / 2);
    const float step = width / float(pairs);
    // The board is moved to its height before the fade, whose two points are given in wall
    // heights. Colour and tint are darkened alike, so neighbouring boards stay distinct up to the
    // top.
    const auto board = [&](float darkening) {
        return Panel(step / 2, top - bottom, color.Darker(darkening))
            .Move(0, (top + bottom) / 2, 0)
            .Fade({0, bottom, 0}, {0, top, 0}, tint.Darker(darkening));
    };
    return (board(0).Move(-step / 4, 0, 0) + board(0.04f).Move(step / 4, 0, 0)).Row(pairs, {step, 0, 0});
}

/// Lit paper behind a lattice.
Shape Lattice(Vec2 size, float mesh) {
    // Counts are cut to whole laths: 100 by 16 with a mesh of 5 gets 20 uprights and 3 cross
    // laths. The rows are centred, so what is left over is shared by both edges.
    const Shape laths = Panel(0.35f, size.y, Palette::Grain).Row(int(size.x / mesh), {mesh, 0, 0}) +
                        Panel(size.x, 0.35f, Palette::Grain).Row(int(size.y / mesh), {0, mesh, 0});
    return Panel(size.x, size.y, Palette::Paper).Slot(GlowSlot) + laths.Move(0, 0, -0.2f);
}

/// Wainscot, papered wall and a band of high windows, with their timbers, at z = 0 and facing the viewer.
Shape BareWall(const Theme& theme, float width) {
    const float height = CeilingY - FloorY;
    // Used on both sides of the window band, at the top of the paper and the foot of the upper
    // boards, so the wall looks lit by the windows.
    const Color lamplit = Color::Lerp(theme.wall, Palette::Paper, 0.3f);
    const Shape surface =
        Boards(width, FloorY, RailY, theme.wainscot.Darker(0.14f), theme.wainscot.Lighter(0.08f), 2.5f) +
        Boards(width, RailY, LintelY, theme.wall, lamplit, 4) +
        Lattice({width, TransomY - LintelY}, 5).Move(0, (TransomY + LintelY) / 2, 0) +
        Boards(width, TransomY, CeilingY, lamplit, theme.wall.Darker(0.1f), 4);
    // The beams hide the joints between the bands. The pair at lintel and transom is one row of
    // two round the band's middle, and the uprights are set in by their own width so that they end
    // flush with the wall's edges.
    return surface + Beam({width, 1.1, 1.4}, theme.trim).Move(0, RailY, 0) +
           Beam({width, 2.4, 2}, theme.trim).Row(2, {0, TransomY - LintelY, 0}).Move(0, (TransomY + LintelY) / 2, 0) +
           Beam({2.4, height, 2.4}, theme.trim).Row(2, {width - 2.4f, 0, 0}).Move(0, FloorY + height / 2, 0);
}

/// Of radius 10.
Shape Window(const Theme& theme, int sides) {
    // The ring's inner edge is at 10.4 - 0.8 = 9.6, so it covers the rim of the view, which
    // reaches 10.
    const Shape frame = Torus(10.4f, 0.8f, sides, 6).Turn(90, 0, 0).Paint(theme.trim, Gloss::Wood);
    return (frame + theme.view().Slot(GlowSlot)).Move(0, 0, -1);
}

/// Short split curtains, hanging from y = 0.
Shape Curtain(const Theme& theme, int flaps) {
    constexpr float FlapWidth = 5.6f, Drop = 6;
    // Each flap is 0.3 narrower than its pitch, which leaves the splits. It is modelled about its
    // middle and lowered by half its drop, so the top edge meets the rod at y = 0.
    const Shape flap =
        Cutout(RoundedRect(FlapWidth - 0.3f, Drop, 0.5f, 1), theme.cloth) + theme.emblem().Move(0, -0.8f, -0.1f);
    const float half = FlapWidth * flaps / 2;
    return flap.Move(0, -Drop / 2, 0).Row(flaps, {FlapWidth, 0, 0}) +
           Capsule({-half, 0, 0}, {half, 0, 0}, 0.45f, 5).Paint(Palette::Bamboo);
}

/// The same without emblems, so that it is a calm ground for the top row of the interface.
Shape Valance(const Theme& theme, int flaps) {
    constexpr float FlapWidth = 5.6f, Drop = 8;
    // The pale stripe runs 0.5 above the hem. The gaps are 0.14 here, so the cloth reads as nearly
    // whole.
    const Shape flap = Cutout(RoundedRect(FlapWidth - 0.14f, Drop, 0.5f, 3), theme.cloth) +
                       Panel(FlapWidth - 0.14f, 0.16f, Palette::Paper).Move(0, 0.5f - Drop / 2, -0.05f);
    return flap.Move(0, -Drop / 2, 0).Row(flaps, {FlapWidth, 0, 0});
}

Shape Shelf(const Theme& theme, const Shape& left, const Shape& middle, const Shape& right) {
    const Shape things = left.Move(-6, 0, 0) + middle + right.Move(6, 0, 0);
    // Scaling comes after the things are placed, so their spacing of 6 grows to 7.8. The board's
    // top is at y = 0, where they stand, and its back edge ends 0.1 in front of the wall.
    return (Beam({23, 1, 5}, theme.trim).Move(0, -0.5f, 0) + things.Scale(1.3f)).Move(0, 0, -2.6f);
}

/// A sliding screen between two posts.
Shape PaperScreen(const Theme& theme, Vec2 size) {
    // Post centres are one post's width further apart than the lattice is wide, so their inner
    // faces meet its edges.
    return Beam({1.6, size.y, 2}, theme.trim).Row(2, {size.x + 1.6f, 0, 0}) + Lattice(size, 4.4f).Move(0, 0, -0.8f);
}

/// A pent roof of round tiles, whose eaves are at y = 0.
Shape Eaves(const Theme& theme, int tiles) {
    constexpr float TileWidth = 2.6f;
    // The slope from edge to ridge rises 6 over 5 of depth, which makes it about 7.8 long and 40
    // degrees off upright. The roll's length and the panel's turn below repeat these results as
    // plain numbers, so change them together with these points.
    constexpr Vec3 Edge{0, 0, -5.5}, Ridge{0, 6, -0.5};
    const float width = TileWidth * float(tiles);
    const Shape roll = Lathe({{0, 0}, {0.85, 0}, {0.85, 2.5}, {0.7, 2.5}, {0.85, 5.2}, {0.7, 5.2}, {0.8, 7.8}}, 6);
    // The end disc is added after the roll is aimed, so it stays upright and faces the viewer at
    // the eaves.
    const Shape tile =
        roll.Paint(theme.roof, Gloss::Ceramic).Aim(Ridge - Edge) + Disc(0.5f, Palette::Gold, 6).Move(0, -0.2f, -0.75f);
    const Shape slope =
        Panel(width, (Ridge - Edge).Length(), theme.roof.Darker(0.22f)).Turn(40, 0, 0).Move((Edge + Ridge) / 2);
    return slope + tile.Move(Edge).Row(tiles, {TileWidth, 0, 0}) + Beam({width + 1, 1.6, 2}, theme.roof).Move(Ridge) +
           Beam({width, 1.2, 1}, theme.trim).Move(0, -0.9f, Edge.z + 0.8f);
}

/// A board with a roll between two pieces of nigiri.
Shape ShopSign(const Theme& theme) {
    const Shape board = Beam({17, 6.4, 0.9}, theme.trim) +
                        Cutout(RoundedRect(15.6f, 5, 0.6f), Palette::Paper).Slot(GlowSlot).Move(0, 0, -0.5f);
    const Shape roll = Disc(2, Palette::Nori) + Disc(1.6f, Palette::White).Move(0, 0, -0.05f) +
                       Disc(0.8f, Palette::Tuna, 10).Move(0, 0, -0.1f);
    const Shape salmon = Cutout(RoundedRect(4.4f, 1.5f, 0.7f), Palette::Salmon)
                             .Stripes(Vec3(1, -0.5, 0).Normalized(), 0.9f, 0.2f, Palette::SalmonFat);
    // The shape behind the rice is 0.15 larger all round and shows as an outline, without which
    // white rice would fade into the paper.
    const Shape nigiri = Cutout(RoundedRect(3.8f, 1.8f, 0.8f), Palette::Counter).Move(0, -0.6f, 0) +
                         Cutout(RoundedRect(3.5f, 1.5f, 0.7f), Palette::White).Move(0, -0.6f, -0.03f) +
                         salmon.Move(0, 0.55f, -0.06f);
    return board + (roll + nigiri.Move(4.9f, 0, 0).Mirrored()).Move(0, 0, -0.6f);
}

Shape Doorway(const Theme& theme) {
    constexpr Vec2 Size = {23, 34};
    // The top is at -12.5 + 34 = 21.5, where the curtain hangs; the eaves that `Centrepiece` adds
    // sit 1 above that.
    return PaperScreen(theme, Size).Move(0, FloorY + Size.y / 2, 0) + Curtain(theme, 5).Move(0, FloorY + Size.y, -1.6f);
}

/// Two shelves of stores, one above the other.
Shape Pantry(const Theme& theme) {
    const Shape bowls = BowlStack(theme.cloth, Palette::Porcelain);
    return Shelf(theme, Jar(Palette::Salmon, theme.cloth), bowls, Jar(Palette::Avocado, Palette::Cream)) +
           Shelf(theme, Bottle(Palette::Soy, Palette::Gold), Jar(Palette::Egg, Palette::LanternRed),
                 Bottle(Palette::Green, Palette::Cream))
               .Move(0, 9, 0);
}

/// What hangs in the middle of a kitchen wall, at z = 0. Cameras look down at the food, so it all hangs low.
Shape Centrepiece(const Theme& theme, int variant) {
    // Each piece has to fit a stretch of 33.3. The widest, the eaves of 11 tiles, takes 28.6 and
    // its ridge 29.6.
    switch (variant) {
        case 0: return Window(theme, 28).Move(0, 8.5f, 0);
        case 1: return Doorway(theme) + Eaves(theme, 11).Move(0, 22.5f, 0);
        default: return Pantry(theme) + Curtain(theme, 5).Move(0, 23, -1);
    }
}

/// What flanks it: an ornament over a barrel on one side, and stores or a window on the other.
Shape Flank(const Theme& theme, int variant, int side) {
    // The ornament goes on the right, but on the left for variant 1. On the other side, variant 2
    // gets the window, as its centrepiece is already a pantry, and the others get the pantry. Thus
    // no wall shows the same piece twice.
    if (side == (variant == 1 ? -1 : 1)) {
        return theme.ornaments[variant % 2]().Scale(1.2f).Move(0, 8, -0.5f) + Barrel(theme.cloth).Move(0, FloorY, -5);
    }
    return variant == 2 ? Centrepiece(theme, 0) : Pantry(theme);
}

}  // namespace

Shape Walls::Floor(const Theme& theme, float near, float far) {
    constexpr int Columns = 12;
    // Tiles are kept near square by rounding the row count, then stretched to fill the depth
    // exactly: 120 deep gives 14.4, so 14 rows of about 8.57. `far` must exceed `near` by enough
    // for one row. The even number of columns lets the chequer run on into the next cell.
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
    // Rafters 25 apart start half a gap from the cell's edge, so the spacing stays even across
    // cells.
    const Shape rafters = Beam({2.4, 3, RoomDepth}, theme.trim).Row(4, {CellLength / 4, 0, 0});
    return (Panel(CellLength, RoomDepth, theme.wall.Lighter(0.4f)).Slot(GlowSlot).Turn(-90, 0, 0) + rafters)
        .Move(0, CeilingY, RoomMiddle);
}

Shape Walls::Facing(const Theme& theme, float depth) {
    const Shape wall = BareWall(theme, CellLength).Move(0, 0, depth);
    if (depth >= KitchenWall) return wall;
    // For a wall at 30, each cheek is 30 wide and centred at depth 45. It is turned the opposite
    // way to the end wall on its side, so it faces out, towards the neighbouring cell.
    const Shape cheek = BareWall(theme, KitchenWall - depth).Turn(0, -90, 0);
    return wall + cheek.Move(CellLength / 2, 0, (KitchenWall + depth) / 2).Mirrored();
}

Shape Walls::Rear(const Theme& theme) {
    const Shape windows = PaperScreen(theme, {26, 20}).Row(2, {46, 0, 0}).Move(0, 14, 0);
    // Built facing the viewer like the others, then turned about so that it faces the counter from
    // behind the cook.
    return (BareWall(theme, CellLength) + windows).Turn(0, 180, 0).Move(0, 0, RearWall);
}

Shape Walls::KitchenStretch(const Theme& theme, int variant, int side) {
    constexpr float LanternY = 22, TowardsMiddle = 6;
    const Shape lantern = PaperLantern(theme.lantern, CeilingY - LanternY, 10).Scale(1.2f);
    const Shape feature = side == 0 ? Centrepiece(theme, variant) : Flank(theme, variant, side);
    // The feature is muted but the lantern keeps its full colour. Side pieces shift 6 towards the
    // cell's middle. The lantern hangs on the stretch's right edge, so stretches set side by side
    // get one at each joint, not two.
    return theme.Muted(feature, 0.15f).Move(-TowardsMiddle * float(side), 0, 0) +
           lantern.Move(StretchLength / 2, LanternY, -7);
}

Shape Walls::Bunting(const Theme& theme) {
    constexpr float Spacing = 6, Sag = 13;
    // A parabola along x: 23 high at the middle and 36, the lintel, at both ends, 60 away.
    const auto cordAt = [](float x) { return Vec3(x, LintelY - Sag * (1 - x * x / (KitchenWall * KitchenWall)), 0); };
    const Color colors[] = {theme.cloth, Palette::Paper, theme.lantern, Palette::Gold};
    Shape flags;
    // Twenty flags of 6 fill the 120. Neighbours share a point of the cord, so their top edges
    // join without gaps.
    for (int flag = 0; flag < int(2 * KitchenWall / Spacing); ++flag) {
        const float x = flag * Spacing - KitchenWall;
        const Vec2 left = cordAt(x).XY(), right = cordAt(x + Spacing).XY();
        flags += Cutout({left, right, (left + right) / 2 + Vec2::Down * Spacing}, colors[flag % 4]);
    }
    // It goes on, level, to the wall behind the cook.
    const Shape cord = Panel(-RearWall - KitchenWall, 0.3f, theme.trim).Move((RearWall - KitchenWall) / 2, LintelY, 0);
    // Modelled along x, then turned to run along z, 1 inside the cell's right edge. It can be seen
    // from either side, hence two-sided.
    return (flags + cord).TwoSided().Turn(0, -90, 0).Move(CellLength / 2 - 1, 0, 0);
}

Shape Walls::OrderDressing(const Theme& theme) {
    constexpr float LanternY = 18.5f, CurtainY = 26;
    const Shape lanterns = Tableware::Lantern(theme.lantern).Slot(GlowSlot).Move(0, 4.5f, 0).Row(2, {24.5, 0, 0});
    const Shape posts =
        Beam({1.6, LintelY - FloorY, 1.8}, theme.trim).Row(2, {36, 0, 0}).Move(0, (LintelY + FloorY) / 2, 0);
    const Shape ornaments = theme.ornaments[0]().Move(-32, 10, -0.5f) + theme.ornaments[1]().Move(32, 10, -0.5f);
    // The valance is 33.6 wide and fits the 34.4 between the posts. It hangs from 26 down to 18
    // and so covers the top of the window's frame, which reaches 19.7; it must stay in front of
    // it. All depths here count from the wall until the final move.
    const Shape dressing = Window(theme, 56).Move(0, 8.5f, 0) + lanterns.Move(0, LanternY, -3.5f) + posts + ornaments +
                           Valance(theme, 6).Move(0, CurtainY, -2.4f);
    return dressing.Move(0, 0, OrderWall);
}

Shape Walls::OrderRoof(const Theme& theme) {
    constexpr float EavesY = 27;
    // The sign sits in front of the tiles' lower edge at -5.5 and leans back 8 degrees. The eaves
    // start 1 above the valance.
    return (Eaves(theme, 19) + ShopSign(theme).Scale(0.8f).Turn(8, 0, 0).Move(0, 2.2f, -6.9f))
        .Move(0, EavesY, OrderWall);
}

Shape Walls::End(const Theme& theme, int side) {
    // The wall is centred on the room, and its window on the cooking lane.
    const Shape wall =
        BareWall(theme, RoomDepth).Move(-RoomMiddle * side, 0, 0) + Window(theme, 28).Scale(1.3f).Move(0, 16, 0);
    return wall.Turn(0, 90.f * side, 0).Move(CellLength / 2 * side, 0, 0);
}

Shape Walls::NewYearDressing() {
    constexpr float SwagWidth = 12, Sag = 1.6f;
    // The wire sags 1.6 at x = 0 and is back at 0 at x = -6 and 6, so repeated swags join end to
    // end.
    const auto wireAt = [](float x) { return Vec3(x, -Sag * Math::CosDeg(180 * x / SwagWidth), 0); };
    const Color colors[] = {Palette::Gold, Palette::Pink, Palette::Sky, Palette::Avocado, Palette::Orange};
    Shape swag = Tube({wireAt(-6), wireAt(-3), wireAt(0), wireAt(3), wireAt(6)}, 0.09f, 3, 2).Paint(Palette::Nori);
    for (int bulb = 0; bulb < 5; ++bulb) {
        const Shape glass = Ellipsoid({0.36, 0.5, 0.36}, 5).Paint(colors[bulb], Gloss::Liquid).Slot(GlowSlot);
        // Bulbs sit 2.4 apart from -4.8 to 4.8, a spacing that carries on across the joint to the
        // next swag. Lowering them by 0.45, just under their half height of 0.5, leaves their tops
        // touching the wire.
        swag += glass.Move(wireAt((bulb - 2) * SwagWidth / 5) - Vec3::Up * 0.45f);
    }
    const Shape flake = Cutout(Star(6, 0.9f, 0.35f), Palette::White);
    const Shape flakes =
        (flake.Move(12.6f, 4.5f, 0) + flake.Scale(0.7f).Move(11, 0.4f, 0) + flake.Scale(0.6f).Move(14.4f, 1.2f, 0))
            .Mirrored();
    return swag.Row(3, {SwagWidth, 0, 0}).Move(0, RailY, OrderWall - 1.2f) + flakes.Move(0, 0, OrderWall - 0.2f);
}
