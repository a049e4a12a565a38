/*
 * Models raw food in trays, a crate and bowls for the kitchen counter. Single foods are built
 * around their own origin with their underside near y = 0, so that the containers can place them
 * by simple moves. Both trays go through `OnIce`, which supplies the tray and ice and tilts
 * everything as one. Foods sink a little into what they lie on, so no gap shows beneath them.
 */
#include "content/core/backdrops/Provisions.h"

#include "content/core/backdrops/Stage.h"
#include "content/kit/Palette.h"

using namespace Shapes;
using namespace Stage;

namespace {

constexpr Color Ice = Color::Hex(0xDDF3FA), Carrot = Color::Hex(0xFF8A2B), Radish = Color::Hex(0xE8456B);
constexpr float TrayTop = 0.7f;

Shape Greens(float length) {
    return Flat(Leaf(length, length * 0.55f)).Paint(Palette::Cucumber, Gloss::Plastic);
}

/// Tips the tray towards the viewer, as on a fishmonger's stall.
Shape OnIce(Color lacquer, const Shape& food) {
    // Food is given with y = 0 as the surface of the ice; this function lifts it onto the tray.
    // The tilt of 16 degrees lowers the near edge at z = -2.1 by about 0.58, and the final lift of
    // 0.55 brings it back to about the counter's level.
    const Shape tray = Beam({13, TrayTop, 4.2}, lacquer).Glossy(Gloss::Ceramic).OnFloor();
    const Shape ice = Flat(RoundedRect(12.2f, 3.4f, 0.4f, 1)).Paint(Ice, Gloss::Liquid);
    return (tray + (ice + food).Move(0, TrayTop + 0.03f, 0)).Turn(-16, 0, 0).Move(0, 0.55f, 0);
}

Shape Fillet(Vec3 size, Color flesh) {
    // Set on the floor here, so fillets of different thickness can share a tray without a height
    // for each.
    return Box(size, 0.4f, 1).OnFloor().Paint(flesh, Gloss::Fish);
}

Shape WholeFish() {
    constexpr Color Back = Color::Hex(0x3F86C9);
    const Shape body =
        Ellipsoid({2.9, 0.6, 1.2}, 9).Paint(Palette::Steel, Gloss::Fish).Fade({0, 0, -0.3}, {0, 0, 0.6}, Back);
    const Shape tail = Slab({{2.4, 0}, {4, -1.1}, {3.6, 0}, {4, 1.1}}, 0.25f).Paint(Back, Gloss::Fish);
    const Shape eye =
        Flat(Circle(0.32f, 7)).Paint(Palette::White) + Flat(Circle(0.18f, 6)).Paint(Palette::Ink).Move(0, 0.02f, 0);
    // The body is 0.6 thick below its middle but raised by only 0.5, so it is bedded 0.1 deep in
    // the ice.
    return (body + tail + eye.Move(-1.9f, 0.5f, 0.1f)).Move(0, 0.5f, 0);
}

Shape Prawn() {
    const Shape body = Tube({{0, 0, 1.2}, {0.5, 0.1, 0.3}, {0.4, 0, -0.6}, {-0.1, 0, -1.1}}, {0.55f, 0.25f}, 5, 1);
    const Shape tail = Flat({{0, -1}, {-0.9, -1}, {-0.4, -1.7}}).Paint(Palette::Tuna);
    return (body.Paint(Palette::Roe, Gloss::Fish).Stripes(Vec3::Forward, 0.7f, 0.18f, Palette::SalmonFat) + tail)
        .Move(0, 0.45f, 0);
}

}  // namespace

Shape Provisions::FilletTray(Color lacquer) {
    const Shape salmon =
        Fillet({4.2, 1.2, 2.5}, Palette::Salmon).Stripes(Vec3(1, 0, 0.5).Normalized(), 0.8f, 0.16f, Palette::SalmonFat);
    const Shape omelette = Fillet({2.6, 1.2, 2.2}, Palette::Egg).Stripes(Vec3::Right, 4, 0.7f, Palette::Nori);
    const Shape leaves = Greens(3.2f).Row(2, {4.3, 0, 0}).Turn(0, 8, 0).Move(0.7f, 0.05f, -1.5f);
    // The pieces are placed by width: the salmon ends at x = -1.6, the tuna covers -0.8 to 2.4 and
    // the omelette starts at 3.2. The outer ends at 5.8 stay on the ice, which reaches 6.1.
    return OnIce(lacquer, leaves + salmon.Move(-3.7f, 0, 0) + Fillet({3.2, 1.4, 2.3}, Palette::Tuna).Move(0.8f, 0, 0) +
                              omelette.Move(4.5f, 0, 0));
}

Shape Provisions::CatchTray(Color lacquer) {
    const Shape leaf = Greens(5.5f).Turn(0, 80, 0).Move(-5.6f, 0.05f, -1);
    // The fish's tail ends at x = 1.1, so the prawns have little room to move to the left.
    return OnIce(lacquer, leaf + WholeFish().Move(-2.9f, 0, 0) + Prawn().Row(3, {1.4, 0, 0}).Move(3.6f, 0, 0.1f));
}

Shape Provisions::VegetableCrate() {
    const Shape crate =
        Beam({12, 1.6, 4}, Palette::Grain).OnFloor() + Panel(11.6f, 0.16f, Palette::DarkWood).Move(0, 0.8f, -2.03f);
    const Shape cucumber = Capsule({0, 0, -1.1}, {0, 0.9, 1.2}, 0.58f, 5).Paint(Palette::Cucumber, Gloss::Plastic);
    const Shape root = Lathe({{0, -1.7}, {0.4, -0.4}, {0.6, 1}, {0, 1.3}}, 5).Paint(Carrot);
    // One leaf is stood up, leaned by 18 degrees and mirrored into a pair. The height of 1.1 suits
    // the carrot, whose top is at 1.3; the smaller radish takes the pair 0.5 lower.
    const Shape tops = Greens(1.9f).Turn(-90, 0, 0).Turn(0, 0, 18).Mirrored().Move(0, 1.1f, 0);
    const Shape radish = Sphere(0.85f, 6).Paint(Radish, Gloss::Plastic) + tops.Move(0, -0.5f, 0);
    const Shape vegetables = cucumber.Row(3, {1.2, 0, 0}).Move(-3.9f, 0, 0) +
                             (root + tops).Turn(55, 0, 0).Row(3, {1.2, 0, 0}).Move(0, 0.7f, 0) +
                             radish.Row(2, {1.6, 0.3, 1.2}).Move(3.9f, 0.3f, 0);
    // The crate is solid and 1.6 high, so the vegetables are raised to lie on it, in three groups
    // centred at x = -3.9, 0 and 3.9.
    return crate + vegetables.Move(0, 1.8f, 0);
}

Shape Provisions::FruitBowl(Color fruit, Color glaze) {
    const Shape bowl = Lathe({{1, 0}, {2, 0.6}, {2.4, 1.5}, {2.1, 1.5}, {0, 1.1}}, 10).Paint(glaze, Gloss::Ceramic);
    const Shape one = Sphere(0.95f, 6).Paint(fruit, Gloss::Plastic);
    // Three fruits of radius 0.95 stand 1.05 from the middle, about 1.82 apart, so they press into
    // each other slightly. The fourth rests in the hollow between them and is the only one with a
    // leaf.
    return bowl + one.Move(0, 1.8f, -1.05f).Ring(3) +
           (one + Greens(1.3f).Turn(-25, 70, 0).Move(0, 0.9f, 0)).Move(0, 3, 0);
}
