/*
 * Models a beckoning cat from one blended clay body with small parts added to it, and registers it
 * under three names that differ in the colour of the coat alone.
 */
#include "content/idle/room/LuckyCats.h"

#include "content/kit/Models.h"

using namespace Palette;
using namespace Shapes;

namespace {

/// It faces -z, and beckons with one paw.
Shape LuckyCat(Color coat) {
    Clay body = Clay().Paint(coat).Blend(0.5f).Egg({0, 2.6, 0}, {2.7, 2.8, 2.3}).Egg({0, 6.6, 0}, {2.9, 2.3, 2.4});
    // The arms differ, one raised to y = 6.6 and one held low at 3.1, so they come before
    // Mirror(); ears and feet, given for one side, come after it.
    body.Limb({-2.3, 3.8, -0.6}, {-3.7, 6.6, -1.2}, 0.9f, 0.85f).Limb({2.2, 3.8, -0.8}, {1.2, 3.1, -2.3}, 0.85f, 0.8f);
    body.Mirror().Limb({1.5, 7.8, 0}, {2.1, 9.6, 0}, 1, 0.25f).Ball({1.5, 0.7, -1.7}, 0.95f);
    const Shape eye = Tube({{0.65, 6.8, -2.38}, {1.15, 7.15, -2.2}, {1.65, 6.8, -2.02}}, 0.13f, 5).Paint(Ink);
    const Shape lip = Tube({{0, 6.1, -2.4}, {0.35, 5.75, -2.28}, {0.75, 5.95, -2.25}}, 0.09f, 5).Paint(Ink);
    const Shape ear = Ellipsoid({0.42, 0.65, 0.2}, 8).Turn(0, 0, -18).Move(1.85f, 8.7f, -0.55f).Paint(Pink);
    const Shape collar = Torus(2.05f, 0.32f).Move(0, 4.7f, -0.1f).Paint(LanternRed) +
                         Sphere(0.55f).Move(0, 4.2f, -2.4f).Paint(Gold, Gloss::Metal);
    const Shape coin = Extrude(Oval(1, 1.4f), 0.35f, 0.12f).Move(0, 2.1f, -2.4f).Paint(Cream, Gloss::Metal);
    // Eye, lip and ear are modelled at positive x and doubled here. The lip starts at x = 0, so
    // its halves meet in the middle.
    return body.Mesh(2200).Glossy(Gloss::Metal) + (eye + lip + ear).Mirrored() +
           Sphere(0.24f, 8).Move(0, 6.3f, -2.4f).Paint(Pink) + collar + coin +
           Box({7.4, 1.3, 6.4}, 0.6f).Move(0, -0.5f, 0).Paint(LanternRed, Gloss::Cloth);
}

}  // namespace

void RegisterLuckyCats() {
    for (const auto& [metal, coat] : {std::pair{"Bronze", Color::Hex(0xE39A62)}, {"Silver", Steel}, {"Golden", Gold}}) {
        Resources::RegisterTemplate(fmt::format("Awards/{}Cat", metal),
                                    [coat](Node& root) { SetModel(root, [coat] { return LuckyCat(coat); }); });
    }
}
