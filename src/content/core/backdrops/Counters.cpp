/*
 * Assembles the kitchen and order counters from a theme's colours and pieces, together with the
 * crockery and food that all themes share. Both counters get their board and base from `Top` and
 * differ there only in depth. The kitchen's far side is layered in z: a tiled ledge at the back
 * carries one row of things, and a row of food stands before it. The ledge is built for a whole
 * cell, while the rows are built per stretch and moved so that their origin is the far edge. Sizes
 * along x derive from the cell or stretch length, which lets neighbours join up.
 */
#include "content/core/backdrops/Counters.h"

#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Provisions.h"
#include "content/core/backdrops/Stage.h"
#include "content/kit/Palette.h"
#include "content/kit/Tableware.h"

using namespace Furnishings;
using namespace Shapes;
using namespace Stage;

namespace {

constexpr float TopThickness = 2;
/// A whole number of tiles fits a cell, so that the grain runs on into the next.
constexpr float GrainTile = 25;
/// The raised ledge along the guests' side, the row of food before it, and the row on the cook's side.
constexpr float LedgeHeight = 3.6f, LedgeDepth = 6, LedgeFront = KitchenCounterFar - 4;
constexpr float Muting = 0.22f;
constexpr Color LedgeWood = Color::Hex(0xB5713F);
// The board is centred 2.6 behind `LedgeFront`, so with its depth of 6 it runs from 0.4 before the
// tiles to 5.6 behind them. The tiled body below is only 4 deep.
constexpr float LedgeMiddle = LedgeFront + LedgeDepth / 2 - 0.4f, FoodRow = LedgeFront - 2.5f, FrontRow = -19;

Shape Top(const Theme& theme, float far) {
    const float depth = far - CounterNear, middle = (far + CounterNear) / 2;
    // Square ends let neighbouring cells meet without a groove.
    const Shape board = Extrude(RoundedRect(depth, TopThickness, 0.7f, 2), CellLength).Turn(0, 90, 0);
    // The base reaches from the floor to y = -1, halfway up the board, so that its upper edge is
    // hidden inside the wood.
    const float baseHeight = -FloorY - TopThickness / 2;
    const Shape side = Panel(CellLength, baseHeight, theme.wainscot).Move(0, FloorY + baseHeight / 2, 0);
    // A panel shows its face towards -z, so the far side needs a copy turned by 180 degrees.
    const Shape base = side.Move(0, 0, CounterNear) + side.Turn(0, 180, 0).Move(0, 0, far);
    // The base is added after the slot is set, which keeps it out of the wood slot.
    return board.Move(0, -TopThickness / 2, middle).Paint(theme.counter, Gloss::Wood).BoxUv(GrainTile).Slot(WoodSlot) +
           base;
}

Shape Condiments(const Theme& theme) {
    return Bottle(Palette::Soy, Palette::LanternRed).Move(-1.6f, 0, 0) +
           Bottle(Palette::Avocado, theme.cloth).Scale(0.85f).Move(1.6f, 0, -0.6f);
}

Shape Pickles(const Theme& theme) {
    return Jar(Palette::Ginger, theme.cloth).Move(-2, 0, 0) +
           Jar(Palette::Egg, Palette::DarkWood).Scale(0.8f).Move(1.9f, 0, -0.6f);
}

/// The bamboo mat on which the dish is served.
Shape PlaceMat(const Theme& theme) {
    constexpr Color Straw = Color::Hex(0xF7E3AC);
    // The mat is lifted by 0.02 because the counter's top is exactly y = 0, and two surfaces in
    // one plane would flicker.
    return Flat(RoundedRect(13.6f, 10.6f, 0.8f))
        .Paint(Straw, Gloss::Cloth)
        .Stripes(Vec3::Forward, 0.72f, 0.12f, Color::Hex(0xDDB877))
        .Stripes(Vec3::Right, 11.6f, 0.4f, theme.cloth, 5.8f)
        .Move(0, 0.02f, -0.4f);
}

/// Spaces things evenly over one stretch.
Shape Spread(const std::vector<Shape>& things) {
    Shape row;
    // Each thing gets an equal share and stands in the middle of it, whatever its own width. Five
    // things land at -0.4, -0.2, 0, 0.2 and 0.4 of the stretch length. An empty list yields an
    // empty shape, as the loop does not run.
    const float spacing = StretchLength / float(things.size());
    for (size_t index = 0; index < things.size(); ++index) {
        row += things[index].Move((float(index) + 0.5f) * spacing - StretchLength / 2, 0, 0);
    }
    return row;
}

/// A wooden shelf over a band of glazed tiles.
Shape Ledge(const Theme& theme) {
    // Must stay even, since the tiles are laid in pairs of two colours: 36 tiles make 18 pairs.
    // Whole pairs per cell also let the pattern carry on into the next cell.
    constexpr int Tiles = 36;
    constexpr float BoardThickness = 0.9f, TileWidth = CellLength / Tiles, TileHeight = LedgeHeight - BoardThickness;
    // Tiles are smaller than their share of the wall, so the paper-coloured panel behind them
    // shows through as joints.
    const Shape tile = Cutout(RoundedRect(TileWidth - 0.25f, TileHeight - 0.3f, 0.3f, 1), theme.wainscot);
    const Shape motif = Cutout(Star(4, 0.85f, 0.38f), Palette::Paper).Move(0, 0, -0.03f);
    const Shape pair = (tile + motif).Move(-TileWidth / 2, 0, 0) + tile.Paint(theme.wall).Move(TileWidth / 2, 0, 0);
    const Shape front =
        Panel(CellLength, TileHeight, Palette::Paper) + pair.Row(Tiles / 2, {2 * TileWidth, 0, 0}).Move(0, 0, -0.05f);
    const Shape back =
        Panel(CellLength, TileHeight, theme.wainscot).Turn(0, 180, 0).Move(0, 0, KitchenCounterFar - LedgeFront);
    // Closes one end of the ledge; mirroring adds the other end at -x.
    const Shape cheeks = Panel(KitchenCounterFar - LedgeFront, TileHeight, theme.wainscot)
                             .Turn(0, -90, 0)
                             .Move(CellLength / 2, 0, (KitchenCounterFar - LedgeFront) / 2)
                             .Mirrored();
    const Shape board = Extrude(RoundedRect(LedgeDepth, BoardThickness, 0.35f, 1), CellLength).Turn(0, 90, 0);
    return (front + back + cheeks).Move(0, TileHeight / 2, LedgeFront) +
           board.Paint(LedgeWood, Gloss::Wood).Move(0, LedgeHeight - BoardThickness / 2, LedgeMiddle);
}

/// The middle is kept low, since kettles, presses and graters are held in front of it.
Shape LedgeRow(const Theme& theme, int stretch) {
    // The prop is fetched before the switch, so `default` does not widen the range: `stretch` has
    // to be a valid index into `props`, which means 0 to 2 for themes with three of them.
    const Shape bowls = BowlStack(theme.cloth, Palette::Porcelain), own = theme.props[stretch]();
    const Shape cups = Teacup(theme.wainscot).Scale(0.9f).Row(2, {2.6, 0, 0}), plant = theme.plant().Scale(0.8f);
    // `Spread` puts the third of five things at x = 0, so the third entry of each list has to be
    // the low one: cups or the reduced bowls.
    switch (stretch) {
        case 0: return Spread({Steamer(), Condiments(theme), cups, own, plant});
        case 1: return Spread({ChopstickPot(theme.cloth), Pickles(theme), bowls.Scale(0.8f), own, Steamer()});
        default: return Spread({plant, own, cups, RiceTub().Scale(0.8f), Teapot(theme.cloth)});
    }
}

// The offsets follow from the widths. A tray is 13 wide and a bowl about 4.8, so in stretch 0 the
// tray ends at 6.5 and the bowl at x = 10 begins at 7.6. Check the neighbours when moving or
// swapping anything.
Shape FoodRowOf(const Theme& theme, int stretch) {
    using namespace Provisions;
    const Shape lemons = FruitBowl(Palette::Egg, theme.cloth), oranges = FruitBowl(Palette::Orange, Palette::Porcelain);
    switch (stretch) {
        case 0:
            return FilletTray(theme.cloth) + lemons.Move(-10, 0, 0) +
                   FruitBowl(Palette::Avocado, Palette::Porcelain).Move(10, 0, 0);
        case 1: return VegetableCrate().Move(-6.8f, 0, 0) + CatchTray(theme.cloth).Move(6.8f, 0, 0);
        default: return FilletTray(theme.cloth).Move(-7, 0, 0) + oranges.Move(3.4f, 0, 0) + lemons.Move(9.5f, 0, 0);
    }
}

}  // namespace

Shape Counters::KitchenTop(const Theme& theme) {
    return Top(theme, KitchenCounterFar);
}

// Only the ledge is muted; the things on the cook's side keep their full colours. The teacup is
// raised by 0.4, the thickness of the napkin under it.
Shape Counters::KitchenFittings(const Theme& theme) {
    // Cameras pass over the cook's side, so only low things stand there.
    return theme.Muted(Ledge(theme), Muting) +
           (Napkin(theme.wainscot) + Teacup(theme.cloth).Move(0, 0.4f, 0)).Move(-36, 0, FrontRow) +
           BowlStack(theme.cloth, Palette::Porcelain).Scale(0.85f).Move(34, 0, FrontRow);
}

Shape Counters::KitchenStretch(const Theme& theme, int stretch) {
    const Shape things =
        LedgeRow(theme, stretch).Move(0, LedgeHeight, LedgeMiddle) + FoodRowOf(theme, stretch).Move(0, 0, FoodRow);
    // The last move makes the far edge the origin: the things on the ledge end up around z = -1.4
    // and the food around z = -6.5. The caller has to put the piece back at the far edge.
    return theme.Muted(things, Muting).Occlude(0.5f, true).Move(0, 0, -KitchenCounterFar);
}

Shape Counters::OrderTop(const Theme& theme) {
    return Top(theme, OrderCounterFar);
}

Shape Counters::OrderProps(const Theme& theme) {
    // The things line up 2.2 before the far edge, behind the mat. Unlike those of the kitchen
    // stretches, they are not muted.
    const float row = OrderCounterFar - 2.2f;
    return PlaceMat(theme) + Tableware::Cup(theme.wainscot).Move(-7.6f, 0, row) +
           Condiments(theme).Scale(0.8f).Move(-14, 0, row) + ChopstickPot(theme.cloth).Scale(0.8f).Move(14, 0, row);
}
