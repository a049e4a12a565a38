#include "content/core/backdrops/Counters.h"

#include "content/core/backdrops/Furnishings.h"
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
constexpr float BackRow = KitchenCounterFar - 4.5f, FrontRow = -19;

Shape Top(const Theme& theme, float far) {
    const float depth = far - CounterNear, middle = (far + CounterNear) / 2;
    // Square ends let neighbouring cells meet without a groove.
    const Shape board = Extrude(RoundedRect(depth, TopThickness, 0.7f, 2), CellLength).Turn(0, 90, 0);
    const float baseHeight = -FloorY - TopThickness / 2;
    const Shape side = Panel(CellLength, baseHeight, theme.wainscot).Move(0, FloorY + baseHeight / 2, 0);
    const Shape base = side.Move(0, 0, CounterNear) + side.Turn(0, 180, 0).Move(0, 0, far);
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
    constexpr Color Straw = Color::Hex(0xDCD592);
    return Flat(RoundedRect(13.6f, 10.6f, 0.8f))
        .Paint(Straw, Gloss::Cloth)
        .Stripes(Vec3::Forward, 0.72f, 0.12f, Straw.Darker(0.14f))
        .Stripes(Vec3::Right, 11.6f, 0.4f, theme.cloth, 5.8f)
        .Move(0, 0.02f, -0.4f);
}

/// Spaces things evenly along the back of the counter.
Shape BackRowOf(const std::vector<Shape>& things) {
    Shape row;
    const float spacing = CellLength / float(things.size());
    for (size_t index = 0; index < things.size(); ++index) {
        row += things[index].Move((float(index) + 0.5f) * spacing - CellLength / 2, 0, BackRow);
    }
    return row;
}

}  // namespace

Shape Counters::KitchenTop(const Theme& theme) {
    return Top(theme, KitchenCounterFar);
}

Shape Counters::KitchenProps(const Theme& theme, int variant) {
    const Shape bowls = BowlStack(theme.cloth, Palette::Porcelain);
    const Shape own = theme.props[variant](), next = theme.props[(variant + 1) % KitchenVariants]();
    // Cameras pass over the cook's side, so only low things stand there.
    const Shape front = (Napkin(theme.wainscot) + Teacup(theme.cloth).Move(0, 0.4f, 0)).Move(-36, 0, FrontRow) +
                        bowls.Scale(0.85f).Move(34, 0, FrontRow);
    switch (variant) {
        case 0:
            return front + BackRowOf({Steamer(), bowls, next, Condiments(theme), own, RiceTub(),
                                      ChopstickPot(theme.cloth), theme.plant()});
        case 1:
            return front + BackRowOf({Pickles(theme), RiceTub(), ChopstickPot(theme.cloth), own, Steamer(),
                                      Condiments(theme), next, bowls});
        default:
            return front + BackRowOf({theme.plant(), Condiments(theme), Steamer(), Pickles(theme), own, bowls,
                                      Teapot(theme.cloth), RiceTub()});
    }
}

Shape Counters::OrderTop(const Theme& theme) {
    return Top(theme, OrderCounterFar);
}

Shape Counters::OrderProps(const Theme& theme) {
    const float row = OrderCounterFar - 2.2f;
    return PlaceMat(theme) + Tableware::Cup(theme.wainscot).Move(-7.6f, 0, row) +
           Condiments(theme).Scale(0.8f).Move(-14, 0, row) + ChopstickPot(theme.cloth).Scale(0.8f).Move(14, 0, row);
}
