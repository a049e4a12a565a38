// Strong tastes: too hot, too smelly, too dreamy, and a coconut on the head.

#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

Shape Chilli() {
    // The second list gives a radius for each point of the path, so the pod thickens from a curled
    // tip of 0.2 to 1.4 below the stalk.
    const Shape pod = Tube({{1.5, 0.3, 0}, {0.3, 1.4, 0}, {0, 3.6, 0}, {0.1, 5.4, 0}}, {0.2f, 0.9f, 1.35f, 1.4f}, 10);
    const Shape stalk = Ellipsoid({1.2, 0.5, 1.2}, 8).Move(0.1f, 6.5f, 0) + Tube({{0.1, 6.5, 0}, {0, 7.6, 0}, {-0.8, 8.2, 0}}, 0.25f, 5);
    return pod.Paint(Red, Gloss::Liquid) + stalk.Paint(Green) + Eyes(0.5f, 1.1f).Move(0.05f, 5, 1.2f) + Smile(1.1f).Move(0, 3.9f, 1.3f);
}

Shape Thermometer() {
    const Shape board = Extrude(RoundedRect(3.4f, 17, 1.7f), 0.7f, 0.25f).Move(0, 8.5f, -0.5f).Paint(White, Gloss::Ceramic);
    const Shape marks = Box({0.7, 0.18, 0.2}, 0.05f, 1).Row(7, {0, 1.7, 0}).Move(1.05f, 10, -0.1f).Paint(Indigo).Mirrored();
    return board + marks + Sphere(1.9f).Move(0, 2, 0).Paint(Red, Gloss::Liquid);
}

void BuildSpicy(Node& root) {
    const Gag gag(root);
    Node& gauge = AddModel(gag.stage, "Thermometer", Thermometer, {-9, 0, -6});
    // The column starts at its node's origin and grows upwards only, so stretching it in y raises
    // the top and leaves the foot in the bulb.
    AddModel(gauge, "Level", [] { return Capsule({}, {0, 12.5, 0}, 0.55f).Paint(Red, Gloss::Liquid); }, {0, 3, 0});
    // The level climbs from a tenth to its full height between 0.4 and 1.7 seconds. The shaking is
    // a fast sine of 3 degrees, about seven swings a second, faded in from 1 to 1.8 so that it
    // builds up as the column nears the top.
    Play(gauge, Appear()
                    .Stretch("Level", {{0.4, {1, 0.1, 1}}, {1.7, Vec3::One, Ease::InQuad}})
                    .Turn("", [](float t) { return Vec3::Forward * std::sin(t * 45) * 3 * Math::SmoothStep(1, 1.8f, t); }));
    // Timed to the moment when the level is full; change it together with the stretch above.
    Later(1.7f, Effects::Fire(gauge.AddChild("Blowout", {0, 16.5, 0}), 2.4f));
    Play(AddModel(gag.stage, "Chilli", Chilli, {8, 0, -2}),
         Appear(0.3f).Move("", Hop(1.5f, 0.4f)).Turn("", Oscillate(Vec3{0, 0, 14}, 0.8f)));
}

Shape Durian() {
    const Shape husk = Ellipsoid({3, 3.3, 3}, 14).Paint(Color::Hex(0x8FA83C));
    // Keeps the spikes behind z 1.5, clear of the opening, where the husk is painted cream from
    // 1.8 forwards and the flesh shows.
    const auto closed = [](Vec3 at, Vec3) { return at.z < 1.5f; };
    const Shape spikes = husk.Scatter(Cone(0.55f, 1.3f, 4).Move(0, 0.4f, 0).Paint(Color::Hex(0xB5BE4A)), 90, 1, closed);
    const Shape flesh = Ellipsoid({0.95, 2, 1}, 8).Move(0.85f, 0, 2.3f).Paint(Color::Hex(0xFFE27A), Gloss::Fish).Mirrored();
    return (husk.PaintIn(Beyond({0, 0, 1.8}, Vec3::Forward), Cream) + spikes + flesh +
            Capsule({0, 3, 0}, {0.5, 4.8, 0}, 0.35f).Paint(Brown)).OnFloor();
}

Shape Fly() {
    const Shape wing = Ellipsoid({0.55, 0.1, 0.3}, 6).Turn(0, 0, 30).Move(0.5f, 0.5f, -0.1f).Paint(White);
    return Ellipsoid({0.4, 0.4, 0.6}, 7).Paint(Charcoal) + wing.Mirrored() + Eyes(0.22f, 0.4f).Move(0, 0.15f, 0.5f);
}

Shape Daisy() {
    const Shape petals = Ellipsoid({0.55, 0.2, 1}, 6).Move(0, 0, 1.4f).Ring(8).Paint(Pink) + Ellipsoid({0.9, 0.45, 0.9}, 8).Paint(Gold);
    // The flower is modelled lying flat, then tipped by 80 degrees to face forwards. The stem
    // starts at the origin, so turning the node bends the daisy from its foot.
    return petals.Turn(80, 0, 0).Move(0, 3.4f, 0.3f) + Capsule({}, {0, 3.2, 0}, 0.2f, 5).Paint(Green);
}

void BuildDurian(Node& root) {
    Gag gag(root);
    gag.GrowIn();
    Node& fruit = AddModel(gag.stage, "Durian", Durian, {7.5, 0, -4});
    Effects::Smoke(fruit.AddChild("Stink", {0, 5, 0}, {0, 0, 18}), 3.6f, Color::Hex(0xA6D045));
    for (int i = 0; i < 3; ++i) {
        // Each fly circles on an oval of 4 by 3 and bobs at a different rate, so the path doesn't
        // look like a plain loop. The offset of i * 2 keeps the three apart. The index is captured
        // by value because the track outlives this pass of the loop.
        const auto buzz = [i](float t) { return Vec3{4 * std::cos(t * 4 + i * 2), 1.5 * std::sin(t * 7 + i), 3 * std::sin(t * 4 + i * 2)}; };
        Play(AddModel(fruit, "Fly", Fly, {0, 9 + i * 1.5, 0}).SetLocalScale(1.4f), Scene().Move("", buzz));
    }
    const auto vase = [] {
        return Lathe(Smooth({{0, 0}, {1.2, 0.1}, {1.7, 1.6}, {0.6, 3.6}, {0.9, 4.4}}), 12).Paint(Blue, Gloss::Ceramic) +
               Capsule({0, 3, 0}, {0, 7.5, 0}, 0.2f, 5).Paint(Green) + Extrude(Leaf(2.4f, 1.1f), 0.15f).Turn(0, 0, 55).Move(0, 5, 0).Paint(Green);
    };
    // At 7.4 the daisy's foot sits just inside the top of the vase's stem, which ends at 7.5, so
    // the joint stays closed as the flower falls.
    Node& flower = AddModel(AddModel(gag.stage, "Vase", vase, {-8, 0, -4}), "Daisy", Daisy, {0, 7.4, 0});
    // It leans 15 degrees one way first, then drops 150 the other way and bounces.
    Play(flower, Scene().Turn("", {{1.4, {}}, {1.8, {0, 0, 15}}, {2.6, {25, 0, -150}, Ease::OutBounce}}));
}

Shape Toadstool(Color color) {
    const Shape cap = Lathe(Smooth({{0, 3.4}, {2.2, 3.3}, {2.7, 3.9}, {1.8, 5.4}, {0, 6}}), 14).Paint(color, Gloss::Ceramic);
    // Spots go only where the cap faces upwards, which keeps them off its underside.
    const Shape spots = cap.Scatter(Ellipsoid({0.48, 0.14, 0.48}, 6).Paint(White), 14, 3, [](Vec3, Vec3 normal) { return normal.y > 0; });
    const Shape stem = Lathe(Smooth({{0, 0}, {1.2, 0.2}, {1.2, 1.6}, {0.9, 3.5}}), 10).Paint(Cream);
    return cap + spots + stem + BeadEyes(0.2f, 0.9f).Move(0, 2, 1.1f) + Smile(0.6f).Move(0, 1.4f, 1.2f);
}

void BuildMashroom(Node& root) {
    struct Sprout {
        Vec3 place;
        float size;
        Color color;
    };
    // The last two are several times larger and stand far behind and below the others, as a
    // backdrop.
    constexpr Sprout Sprouts[] = {{{7.5, 0, 1}, 0.8f, Red},      {{-8, 0, -1}, 1.1f, Purple},  {{9, 0, -6}, 1.7f, Teal},
                                  {{-5.5, 0, 7}, 0.6f, Orange},  {{5, 0, 7.5}, 0.55f, Pink},   {{-11, -3, -17}, 3.6f, Red},
                                  {{11, -2, -20}, 3.9f, Orange}};
    Gag gag(root);
    for (const auto [place, size, color] : Sprouts) {
        Node& toadstool = AddModel(gag.stage.AddChild("Sprout", place), "Toadstool", [color] { return Toadstool(color); });
        // The sizes all differ, so using the size as the offset of the wobble keeps the toadstools
        // out of step.
        Play(toadstool.SetLocalScale(size), Appear().Squash("", Oscillate(0.1f, 0.9f, size, 1.f)).Turn("", Oscillate(Vec3{0, 0, 8}, 1.8f)));
        // The parent is passed on, since the toadstool's own node already carries the tracks
        // above.
        gag.InTurn(*toadstool.Parent());
    }
    Effects::Sparkles(gag.stage.AddChild("Spores", Gag::Head), 11, Color::Hex(0xF3C8FF));
}

Shape Coconut() {
    return Ellipsoid({2, 2.2, 2}).Lumpy(0.1f, 0.6f).Paint(Brown).Mottle(DarkWood, 0.7f) +
           Sphere(0.32f, 6).Move(0.6f, 1.85f, 0).Ring(3).Turn(75, 0, 0).Paint(Ink);
}

Shape Palm() {
    // The end of the trunk, the crown of fronds and the hanging nut all use this point, so the
    // tree can be reshaped without coming apart.
    constexpr Vec3 Top{-7, 37, 3};
    const Shape trunk = Tube({{}, {1, 14, 0}, {-1.5, 28, 1}, Top}, {1.9f, 1.1f}, 8, 4).Paint(Grain).Stripes(Vec3::Up, 2.6f, 0.6f, DarkWood);
    // Cutting the leaf every 1.6 along its length gives it the edges it needs to curve; bending
    // first would leave a large flat face stiff.
    const Shape frond = Slab(Leaf(13, 4.4f), 0.3f).Turn(0, 90, 0).Slice(Vec3::Right, 1.6f).Bend(8).Turn(0, 0, 30).Paint(Green, Gloss::Plastic);
    return trunk + frond.Ring(7).Move(Top) + Coconut().Move(Top + Vec3{2, -2.4, 1.5});
}

void BuildCocos(Node& root) {
    // The nut lands as the customer's face changes, a second into the meal.
    constexpr float Bonk = 1;
    const Gag gag(root);
    Play(AddModel(gag.stage, "Palm", Palm, Gag::Feet + Vec3{10, 0, -6}), Appear().Turn("", Oscillate(Vec3{0, 0, 1.5}, 1.6f)));
    // Two movements add up here. The first is vertical: the nut drops onto the head at 1 second,
    // springs up by 4 until 1.3, then falls 14.5 below and bounces until 2.3. The second carries
    // it aside from the moment of the hit. They are separate because the fall needs a bouncing
    // ease and the drift a smooth one.
    Play(AddModel(gag.stage, "Coconut", Coconut, Gag::Head + Vec3{0, 7, 0}),
         Appear(0.1f)
             .Move("", {{Bonk - 0.3f, {0, 6, 0}}, {Bonk, {}, Ease::InQuad}, {Bonk + 0.3f, {0, 4, 0}, Ease::OutQuad}, {Bonk + 1.3f, {0, -14.5, 0}, Ease::OutBounce}})
             .Move("", {{Bonk, {}}, {Bonk + 1.3f, {-8, 0, 9}, Ease::OutQuad}})
             .Turn("", {{Bonk, {}}, {Bonk + 1.3f, {0, 0, 360}, Ease::OutQuad}}));
    Later(Bonk, Effects::StarBurst(gag.stage.AddChild("Bonk", Gag::Head + Vec3{0, 5, 3}), 7));
    // The stars are set 5.5 from the middle before being repeated in a ring, so spinning the node
    // sends them round the head.
    const auto stars = [] { return Extrude(Star(5, 1.3f, 0.65f), 0.5f, 0.2f, 1).Move(0, 0, 5.5f).Ring(5).Paint(Gold, Gloss::Metal); };
    Play(AddModel(gag.stage, "Stars", stars, Gag::Head + Vec3{0, 6, 0}, Materials::Glowing()), Appear(Bonk).Turn("", Spin({0, 220, 0})));
}

}  // namespace

void RegisterTasteGags() {
    Resources::RegisterTemplate("DishEffects/Spicy", BuildSpicy);
    Resources::RegisterTemplate("DishEffects/Durian", BuildDurian);
    Resources::RegisterTemplate("DishEffects/Mashroom", BuildMashroom);
    Resources::RegisterTemplate("DishEffects/Cocos", BuildCocos);
}
