// Good news: riches, music, a proposal and a rainbow of sweets.

#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/customers/reactions/props/DollarFace.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

/// Upright, facing +z.
Shape Coin() {
    // The star is 0.4 thick and the coin 0.3, so it stands out by 0.05 on both faces.
    return Cylinder(1, 0.3f, 0.1f, 12).Turn(90, 0, 0).Paint(Gold, Gloss::Metal) + Extrude(Star(5, 0.7f, 0.34f), 0.4f).Paint(Orange, Gloss::Metal);
}

// Coins are 0.5 high and centred at 0.25 + i * 0.5, so the lowest rests on the floor and a stack
// of 4 ends at 2. The sideways shift comes from a sine instead of a random number, so the same
// count gives the same stack. A count of zero gives an empty shape.
Shape CoinStack(int coins) {
    Shape stack;
    for (int i = 0; i < coins; ++i) {
        stack += Cylinder(1.3f, 0.5f, 0.14f, 10).Move(0.2f * std::sin(i * 2.3f), 0.25f + i * 0.5f, 0).Paint(i % 2 ? Gold : Yellow, Gloss::Metal);
    }
    return stack;
}

// The red cord sits at 6.6, where the profile narrows to a radius of 1. The eyes are left out
// here: BuildRich adds them as separate nodes, because the face component needs them one by one.
Shape MoneyBag() {
    const Shape sack = Lathe(Smooth({{0, 0}, {2.8, 0.3}, {3.5, 2.8}, {2.4, 5.4}, {1, 6.6}, {2, 8.2}, {0, 7.6}}), 14).Lumpy(0.15f, 1.5f);
    return (sack.Paint(Counter, Gloss::Cloth) + Torus(1.15f, 0.3f, 12, 5).Move(0, 6.6f, 0).Paint(Red) + Smile(2.2f).Move(0, 1.9f, 3.4f)).Occlude();
}

void BuildRich(Node& root) {
    Gag gag(root);
    Node& bag = Play(AddModel(gag.stage, "Bag", MoneyBag, {8.5, 0, -4.5}), Appear().Squash("", Oscillate(0.07f, 0.5f, 0, 1.f)));
    auto& face = bag.Add<DollarFace>();
    face._eyesTransforms = {AddModel(bag, "Eye", Coin, {1.2, 3.9, 3.2}), AddModel(bag, "Eye", Coin, {-1.2, 3.9, 3.2})};
    face._rotateSpeed = 300;

    // Place and number of coins. The short stacks have the largest z and stand in front, where
    // they hide less of the tall ones; the tallest, 16 coins, reaches a height of 8.
    constexpr std::pair<Vec3, int> Stacks[] = {{{-7, 0, 3}, 4}, {{7, 0, 3.5}, 3}, {{-8, 0, -0.5}, 9}, {{-9.5, 0, -4}, 16}, {{-6.5, 0, -6}, 12}};
    for (const auto& [place, coins] : Stacks) {
        Node& stack = gag.stage.AddChild("Stack", place);
        // The count is copied into the lambda, so the builder keeps nothing that belongs to the
        // loop. The coins hang on a node of their own, which leaves the outer one to InTurn.
        Play(AddModel(stack, "Coins", [count = coins] { return CoinStack(count); }), Appear());
        gag.InTurn(stack);
    }
    ParticleSystem& rain = Shower(gag.stage.AddChild("Rain", {0, 32, -6}), SharedMesh(Coin), 22);
    rain.shape = ParticleShape::Box({26, 1, 10});
    During(0.6f, 6, rain);
}

Shape Earbud() {
    // Head and stem are one piece of clay, so they melt into each other, while the teal parts are
    // separate shapes and keep a crisp edge. Only one side is modelled; BuildAirPods mirrors it.
    const Shape shell = Clay().Paint(White, Gloss::Ceramic).Blend(0.5f).Egg({}, {1.7, 1.9, 1.7}).Limb({0.7, -0.6, 0.3}, {0.9, -4.6, 0.9}, 0.7f, 0.6f).Mesh(360);
    return shell + Ellipsoid({0.9, 1.1, 1.1}, 8).Move(-1.4f, 0, 0).Paint(Teal) + Sphere(0.4f, 6).Move(0.5f, 0.3f, 1.4f).Paint(Teal);
}

Shape Loudspeaker() {
    const auto cone = [](float radius, float y) {
        const Shape rim = Torus(radius, 0.22f, 14, 5).Paint(Gold, Gloss::Metal);
        // Built lying flat, then turned to face forward and moved to 1.7, half the depth of the
        // box, so that it sits on the front face.
        return (rim + Cylinder(radius, 0.1f).Paint(Charcoal) + Sphere(radius * 0.35f, 7).Paint(Steel, Gloss::Metal)).Turn(90, 0, 0).Move(0, y, 1.7f);
    };
    return Box({4.4, 7, 3.4}, 0.6f).OnFloor().Paint(Purple, Gloss::Plastic) + cone(1.5f, 2.2f) + cone(0.85f, 5.3f);
}

// Has a gloss but no paint: the colours come from the list that BuildAirPods hands to Shower.
Shape MusicNote() {
    return (Ellipsoid({0.7, 0.5, 0.35}, 7) + Capsule({0.55, 0, 0}, {0.55, 2.2, 0}, 0.14f, 5) +
            Tube({{0.55, 2.2, 0}, {1.2, 1.7, 0}, {1.4, 1, 0}}, {0.22f, 0.12f}, 5, 2)).Glossy(Gloss::Plastic);
}

void BuildAirPods(Node& root) {
    // Earbuds and speakers share this period, which keeps them pulsing in time with each other.
    constexpr float Beat = 0.45f;
    const Gag gag(root);
    for (const float side : {-1.f, 1.f}) {
        // A scale of -1 mirrors all that hangs below, so one set of numbers serves both sides: the
        // earbud at 6.6 also appears at -6.6, and the speaker's turn is reversed.
        Node& half = gag.stage.AddChild("Side").SetLocalScale({side, 1, 1});
        // The keys of Move are offsets from the place given to AddModel. The earbud flies in from
        // 16 out and 8 up, and the empty vector is its rest position.
        Play(AddModel(half, "Earbud", Earbud, Gag::Head + Vec3{6.6, -0.5, 1.5}),
             Scene().Move("", {{0.1, {16, 8, 0}}, {0.9, {}, Ease::OutBack}}).Grow("", Oscillate(0.08f, Beat, 0, 1.f)));
        Play(AddModel(half, "Speaker", Loudspeaker, {8.5, 0, -3}).SetLocalEuler({0, -14, 0}),
             Appear(0.5f).Squash("", Oscillate(0.1f, Beat, 0, 1.f)));

        // Hangs on the stage and is placed with side, not below the mirrored node, so the scale of
        // -1 doesn't reach the notes.
        ParticleSystem& notes = Shower(gag.stage.AddChild("Notes", {9 * side, 7, -3}), SharedMesh(MusicNote), 3, {Pink, Gold, Blue, Orange});
        notes.shape = ParticleShape::Cone(22, 1);
        notes.startSpeed = 8;
        notes.startLifetime = 2;
        notes.startRotation = {-20, 20};
        // The next lines take away falling, spinning and fluttering, so the notes drift out of the
        // cone and merely sway, tilted by at most 20 degrees.
        notes.gravity = 0;
        notes.spin = notes.flutter = 0;
        notes.sway = 1;
        Later(1, notes);
    }
}

Shape DiamondRing() {
    const Shape gem = Lathe({{0, 0}, {1.9, 1.7}, {1.2, 2.6}, {0, 2.6}}, 8).Faceted().Paint(Color::Hex(0xBDF0FF), Gloss::Liquid);
    // The gem's point is at 1.6, inside the band, whose upper edge runs from 1.34 to 2.06, so the
    // stone looks set and not balanced on top.
    return Torus(1.7f, 0.36f).Turn(90, 0, 0).Paint(Gold, Gloss::Metal) + gem.Move(0, 1.6f, 0);
}

void BuildRings(Node& root) {
    const auto half = [] { return Box({5, 2.2, 4.4}, 0.8f).OnFloor().Paint(Tuna, Gloss::Cloth) + Box({4.2, 2.4, 3.6}, 0.4f).Move(0, 1.1f, 0).Paint(Cream); };
    const Gag gag(root);
    Node& box = AddModel(gag.stage, "Box", half, {7.5, 0, -2});
    // The lid is the same half turned upside down. The hinge lies on the box's back edge, at -2.2,
    // and the lid is moved forward by 2.2, so its own back edge is on the hinge and it swings
    // about that edge.
    AddModel(box.AddChild("Hinge", {0, 2.3, -2.2}), "Lid", [half] { return half().Turn(180, 0, 0).Move(0, 2.2f, 2.2f); });
    Node& ring = AddModel(box, "Ring", DiamondRing, {0, 3.4, 0}, Materials::Glowing());
    Effects::Sparkles(ring.AddChild("Sparkles", {0, 3, 0}), 3.5f);
    // The lid starts to open at 0.5 and the ring has no size until 0.6, so it can't poke through a
    // closed box. It then grows and rises together, and is still climbing after it has reached
    // full size at 1.2.
    Play(box, Appear()
                  .Turn("Hinge", {{0.5, {}}, {0.9, {-105, 0, 0}, Ease::OutBack}})
                  .Grow("Ring", {{0.6, 0}, {1.2, 1.35f, Ease::OutBack}})
                  .Move("Ring", {{0.6, {0, -2, 0}}, {1.4, {0, 2.5, 0}}})
                  .Turn("Ring", Oscillate(Vec3{0, 35, 0}, 2)));

    const auto heart = [] { return Extrude(Heart(21), 1.5f, 0.7f).Paint(Pink, Gloss::Ceramic); };
    Play(AddModel(gag.stage, "Heart", heart, Gag::Head + Vec3{0, 3, -8}, Materials::Glowing()),
         Appear(1).Grow("", Oscillate(0.05f, 0.6f, 0, 1.f)));
    Later(1, Effects::Repeat(Effects::Hearts(gag.stage.AddChild("Hearts", Gag::Head + Vec3{-5, 3, 3}), 8), 1.4f));
}

void BuildSketols(Node& root) {
    const Gag gag(root);
    Play(AddModel(gag.stage, "Rainbow", [] { return Rainbow(14, 0.95f); }, {0, 9, -17}, Materials::Glowing()), Appear(0.2f));
    for (const float side : {-1.f, 1.f}) {
        // The two clouds get phases of -0.25 and 0.25, so they don't bob in step.
        Play(AddModel(gag.stage, "Cloud", [] { return Cloud(4.6f); }, {11 * side, 9, -15}, Materials::Glowing()),
             Appear().Move("", Oscillate(Vec3{0, 0.4, 0}, 2, side / 4)));
    }
    // Unpainted like the music note, so that the rainbow's colours can tint it.
    const auto sweet = [] { return Ellipsoid({0.8, 0.8, 0.45}, 7).Glossy(Gloss::Liquid); };
    ParticleSystem& rain = Shower(gag.stage.AddChild("Sweets", {0, 24, -6}), SharedMesh(sweet), 34, {RainbowColors.begin(), RainbowColors.end()});
    rain.shape = ParticleShape::Box({22, 2, 12});
    During(0.9f, 7, rain);
}

}  // namespace

void RegisterPartyGags() {
    Resources::RegisterTemplate("DishEffects/Rich", BuildRich);
    Resources::RegisterTemplate("DishEffects/AirPods", BuildAirPods);
    Resources::RegisterTemplate("DishEffects/Rings", BuildRings);
    Resources::RegisterTemplate("DishEffects/Sketols", BuildSketols);
}
