// Things that carry the customer off: a flying saucer, a giant biscuit, a whirling tree and a chocolate egg.

#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/customers/reactions/gags/KinderReaction.h"
#include "game/customers/reactions/gags/OreoReaction.h"
#include "game/customers/reactions/props/AlienRay.h"
#include "game/customers/reactions/props/ChristmassTree.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

constexpr Color Beam = Color::Hex(0x9DFF8A), Cocoa = Color::Hex(0x4B2E22);

// Five lamps stand 72 degrees apart, so the half step of 36 degrees puts the red ones midway
// between the gold ones.
Shape Saucer() {
    const Shape hull = Lathe(Smooth({{0, -1.6}, {4.5, -1.5}, {9, 0}, {7, 1.2}, {0, 2}}), 22)
                           .Paint(Steel, Gloss::Metal)
                           .Stripes(Vec3::Up, 9, 0.7f, Purple);
    const Shape lamps = Sphere(0.75f, 6).Move(8.2f, 0.4f, 0).Ring(5);
    return hull + lamps.Paint(Gold, Gloss::Liquid) + lamps.Turn(0, 36, 0).Paint(Red, Gloss::Liquid);
}

Shape Pilot() {
    const Shape antenna = Capsule({0.7, 1.4, 0}, {1.4, 2.6, 0}, 0.12f, 4) + Sphere(0.35f, 6).Move(1.4f, 2.6f, 0);
    return (Ellipsoid({2, 1.7, 1.7}) + antenna.Mirrored()).Paint(Avocado, Gloss::Plastic) +
           Eyes(0.62f, 1.4f).Move(0, 0.3f, 1.4f) + Smile(1).Move(0, -0.7f, 1.55f);
}

// The ship's track and the ray run side by side. The saucer flies in by 0.8 s, hovers, rises from
// 1.7 to 3.5 s, crosses over to the dish by 4 s while still high up, drops by 4.5 s, waits until
// 6.6 s and has left by 7.5 s, when it is switched off. The track's positions are offsets from the
// ship's resting place above the customer's head.
void BuildAlien(Node& root) {
    // These feed both the ship's track and the ray's fields. Keep them shared, and keep InQuad on
    // both, or the customer and the saucer would rise at different rates.
    constexpr float LiftAt = 1.7f, LiftSeconds = 1.8f, Lift = 55;
    constexpr Vec3 OverDish{0, 0, -CustomerFromDish.x};
    const Gag gag(root, Gag::Spot::Customer);
    Node& ship = gag.stage.AddChild("Ship", Gag::Head + Vec3{0, 10, 0});
    AddModel(ship, "Hull", Saucer);
    AddModel(ship, "Pilot", Pilot, {0, 3.2, 0});
    AddModel(
        ship, "Dome", [] { return Sphere(4.2f, 14).Keep(Above(0)).Paint(Sky, Gloss::Liquid); }, {0, 1.6, 0},
        Materials::Glass());
    // The profile's points are radius and height: 8.5 wide at 32 below the ship, narrowing to 4.4
    // just under the hull. As the cone's origin is at the ship, stretching y from 0 to 1 makes the
    // light grow downwards out of the hull.
    const auto cone = [] { return Lathe({{8.5, -32}, {4.4, -1}}).Paint(Beam.WithAlpha(0.3f)); };
    Node& beam = ship.AddChild("Beam");
    Play(AddModel(beam, "Light", cone, {}, Materials::Veil()),
         Scene().Stretch("", {{0.7, {1, 0, 1}}, {1.1, Vec3::One}}));
    Effects::Sparkles(beam.AddChild("Sparkles", {0, -11, 0}), 7, Beam);
    Play(ship, Scene()
                   .Turn("Hull", Spin({0, 160, 0}))
                   .Move("", {{0, {-30, 12, 0}},
                              {0.8, {}, Ease::OutBack},
                              {LiftAt, {}},
                              {LiftAt + LiftSeconds, {0, Lift, 0}, Ease::InQuad},
                              {4, OverDish + Vec3{0, Lift, 0}},
                              {4.5, OverDish + Vec3{0, -2, 0}, Ease::OutQuad},
                              {6.6, OverDish + Vec3{0, -2, 0}},
                              {7.5, OverDish + Vec3{0, Lift, 0}}})
                   .Active("", {{0, true}, {7.5, false}}));

    // The new component is stored in the effect and bound to a reference in one step, so the
    // fields below are set on the same object that the effect holds. The other builders here do
    // likewise.
    auto& ray = *(gag.effect._alienRay = beam.Add<AlienRay>());
    ray._topPoint = ship;
    ray._moveCurve = Ease::InQuad;
    // Up into the saucer, and then away with it.
    ray._dishMoveCurve = {{0, 0}, {0.5, 0.26}, {0.65, 0.26}, {1, 1}};
    ray._moveDelay = LiftAt;
    ray._durationMove = LiftSeconds;
    ray._yOffset = Lift;
    ray._dishRayLocalScale = {0.9, 0.6, 0.9};
    ray._moveDishDelay = 0.1f;
    // The dish's curve is level between 0.5 and 0.65, which is 1.3 to 1.69 s of these 2.6 s. Its
    // value there is 0.26, or 14.3 of the offset of 55.
    ray._durationDishMove = 2.6f;
    ray._yDishOffset = Lift;
}

/// A sandwich biscuit of radius 1 on its rim, facing +z. An open one shows its cream.
Shape Biscuit(bool open) {
    // 48 points at 7.5 degrees close the circle. The radius alternates between 0.95 and 1, which
    // gives 24 ridges.
    Outline fluted;
    for (int i = 0; i < 48; ++i) fluted.push_back(Vec2::Polar(i * 7.5f, i % 2 ? 1 : 0.95f));
    const Shape studs = Sphere(0.05f, 4).Move(0.86f, 0, 0).Ring(20).Turn(90, 0, 0).Move(0, 0, 0.06f);
    const Shape wafer = (Extrude(fluted, 0.13f, 0.03f, 1) + studs).Paint(Cocoa);
    // The wafer is not turned round, so the back one's studs face the cream. An open biscuit's
    // cream ends at 0.74 and leaves the studs at radius 0.86 in view, while the closed one's 0.92
    // covers them.
    const Shape back = wafer.Move(0, 0, -0.14f) +
                       Cylinder(open ? 0.74f : 0.92f, 0.18f, 0.06f, 24).Turn(90, 0, 0).Paint(White, Gloss::Plastic);
    return open ? back : back + (wafer + Extrude(Star(8, 0.55f, 0.3f), 0.22f).Paint(Chocolate)).Move(0, 0, 0.14f);
}

void BuildOreo(Node& root) {
    constexpr float Radius = 17, Speed = 9, SmallRadius = 2.4f;
    const Gag gag(root, Gag::Spot::Customer);
    // It arrives just after the customer has picked the dish up.
    Node& roller = root.AddChild("Roller", {0, 0, 47});
    auto& reaction = *(gag.effect._oreoReaction = roller.Add<OreoReaction>());
    reaction._oreoBody = AddModel(roller, "Biscuit", [] { return Biscuit(true).Scale(Radius); }, {-6, Radius + 2, 0})
                             .SetLocalEuler(FacingCamera);
    reaction._moveSpeed = Speed;
    // Rolling without slipping would need Speed / Radius = 9 / 17, about 0.53 radians or 30
    // degrees a second. The factor 2.2 raises this to about 67, so the biscuit visibly spins
    // faster than it travels.
    reaction._rotationSpeed = -2.2f * Speed / Radius * Math::RadToDeg;
    reaction._hitDistance = 1;

    // The three start at 0, 0.5 and 1 s, and the last is gone at 3.6 s. Each covers 44 units in
    // 2.6 s, about 16.9 a second. At radius 2.4, a spin of 400 degrees a second matches that
    // closely, so they seem to roll without sliding.
    for (int i = 0; i < 3; ++i) {
        const float start = 0.5f * i;
        Play(AddModel(gag.stage, "Runaway", [] { return Biscuit(false).Scale(SmallRadius); }, {0, SmallRadius, -6.5}),
             Scene()
                 .Move("", {{start, {-22, 0, 0}}, {start + 2.6f, {22, 0, 0}, Ease::Linear}})
                 .Turn("", Spin({0, 0, -400}))
                 .Active("", {{0, true}, {start + 2.6f, false}}));
    }
}

// The ribbon's slab is 3.1 wide against the box's 3, so it stands out by 0.05. Its quarter turns
// make the bands cross on the lid.
Shape GiftBox(Color paper) {
    const Shape loop = Torus(0.6f, 0.22f, 10, 5).Turn(90, 0, 0).Move(0.65f, 3.4f, 0).Mirrored();
    const Shape ribbon = Box({0.7, 3.1, 3.1}, 0.1f, 1).Ring(4).Move(0, 1.5f, 0) + loop;
    return Box({3, 3, 3}, 0.25f).OnFloor().Paint(paper, Gloss::Plastic) + ribbon.Paint(Gold, Gloss::Metal);
}

Shape FirTree() {
    Shape tree = Cylinder(1.4f, 12, 0, 8).Move(0, 6, 0).Paint(Brown);
    // Radii run 7.4, 6, 4.6, 3.2 and bases 11, 16.4, 21.8, 27.2. The cones are 9 tall but only 5.4
    // apart, so each tier tucks into the next. The top one ends at 36.2, just under the star's
    // centre at 37.
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 7.4f - 1.4f * tier, y = 11 + 5.4f * tier;
        tree += (Cone(radius, 9, 12).OnFloor(y) + Sphere(radius / 4.5f, 5).Move(radius * 0.82f, y + 0.4f, 0).Ring(10))
                    .Paint(Color::Hex(0x2F9E55));
        // Each tier is turned 35 degrees further, so the baubles do not line up. The colour array
        // is indexed by tier: adding a tier needs another colour, or the index runs past its end.
        tree += Sphere(0.85f, 7)
                    .Move(radius * 0.8f, y + 2.6f, 0)
                    .Ring(5)
                    .Turn(0, tier * 35.f, 0)
                    .Paint(std::array{Red, Gold, Sky, Pink}[tier], Gloss::Liquid);
    }
    return tree + Extrude(Star(5, 2.6f, 1.3f), 1, 0.4f).Move(0, 37, 0).Paint(Gold, Gloss::Metal);
}

void BuildPresent(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    auto& tree = *(gag.effect._christmassTree = root.Add<ChristmassTree>());
    tree._startTreePoint = root.AddChild("Start", {-6, 0, 32});
    tree._endTreePoint = root.AddChild("End", {-6, 0, -48});
    tree._movePoint = root.AddChild("Mover");
    // Travel, spin and the body's own lift of 4 sit on three nested nodes, so that they add up
    // without overwriting one another.
    tree._rotatePoint = tree._movePoint->AddChild("Spinner");
    tree._body = Play(AddModel(*tree._rotatePoint, "Tree", FirTree), Scene().Move("", {{1.8, {}}, {2.4, {0, 4, 0}}}));
    Effects::Sparkles(tree._body->AddChild("Sparkles", {0, 26, 0}), 9);
    tree._rotationSpeed = 200;
    tree._moveDuration = 7;
    // The tree rushes in, lingers and rushes out. Between 0.17 and 0.7 of the time the curve gains
    // just 0.1, which is 8 of the 80 units from Start to End, around z = 0.
    tree._moveCurve = {{0, 0}, {0.17, 0.34}, {0.7, 0.44}, {1, 1}};
    tree._hitDistance = 8;
    tree._dishHideDuration = 3;
    // Must match the name under which RegisterAbductionGags registers the flame.
    tree._dishFlameEffect = "Reactions/RocketFlame";
    tree._dishRotationSpeed = 180;
    Play(AddModel(gag.stage, "Gift", [] { return GiftBox(Red); }, {8, 0, 1}).SetLocalEuler({0, 20, 0}), Appear(0.2f));
    Play(AddModel(gag.stage, "Gift", [] { return GiftBox(Blue); }, {-8, 0, 0}).SetLocalEuler({0, -25, 0}),
         Appear(0.4f));
}

// The layers of the egg share this profile and differ in scale: cream 0.94, chocolate 1 and foil
// 1.04. The gaps keep one surface from showing through the next.
Shape EggShell(float scale, Color color) {
    return Lathe(Smooth({{0, -13}, {5.6, -10.6}, {8, -3}, {6.4, 6.5}, {3.2, 12}, {0, 13.2}}))
        .Scale(scale)
        .Paint(color, Gloss::Ceramic);
}

/// Two halves that snap shut along `axis`.
Node& AddHalves(Node& egg, float scale, Color color, Vec3 axis) {
    Node& pair = egg.AddChild("Halves");
    // Each pass keeps the part of the shell on its own side of the centre plane, starts it 20
    // units out and brings it home in 0.38 s. The shell is two-sided because its inside can be
    // seen until the halves meet. The lambda copies `outwards`, which belongs to this pass.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 outwards = axis * side;
        Play(AddModel(pair, "Half", [=] { return EggShell(scale, color).Keep(Beyond({}, outwards)).TwoSided(); }),
             Scene().Move("", {{0, outwards * 20}, {0.38, {}, Ease::InQuad}}));
    }
    return pair;
}

Shape FoilEgg() {
    const Shape foil = EggShell(1.04f, Teal).Glossy(Gloss::Metal);
    return foil + foil.Scatter(Ellipsoid({1.1, 0.2, 1.1}, 6).Paint(Cream, Gloss::Metal), 34);
}

Shape EggBow() {
    const Shape loop =
        Ellipsoid({3.2, 2.2, 1}, 10).Turn(0, 0, 15).Move(3, 0.5f, 0) + Capsule({0.6, -0.6, 0}, {2.6, -4.4, 0}, 0.7f, 6);
    return (Torus(7.5f, 0.7f) + (loop.Mirrored() + Sphere(1.4f, 8)).Move(0, 0, 8.2f))
        .Move(0, 3, 0)
        .Paint(Red, Gloss::Ceramic);
}

Shape Bulldozer() {
    const Shape track = Box({1.2, 2, 6}, 0.58f).Move(2.2f, 1, 0).Paint(Charcoal) +
                        Cylinder(0.6f, 1.4f, 0.1f, 8).Turn(0, 0, 90).Row(3, {0, 0, 1.8}).Move(2.2f, 1, 0).Paint(Steel);
    const Shape body = Box({3.8, 2.2, 5.4}, 0.5f).Move(0, 2.6f, 0) + Box({3.4, 3, 2.8}, 0.5f).Move(0, 4.8f, -1);
    return track.Mirrored() + body.Paint(Yellow, Gloss::Plastic) +
           Box({3.55, 1.4, 2}, 0.3f).Move(0, 5.1f, -0.8f).Paint(Sky, Gloss::Liquid) +
           (Box({7, 3, 0.6}, 0.25f).Move(0, 1.6f, 4) + Capsule({0.9, 3.6, 1.6}, {0.9, 5.6, 1.6}, 0.3f, 6))
               .Paint(Steel, Gloss::Metal);
}

void BuildKinder(Node& root) {
    constexpr Vec3 SteppedBack{-10, 0, 0};
    const Gag gag(root, CustomerFromDish + SteppedBack);
    auto& reaction = *(gag.effect._kinderReaction = root.Add<KinderReaction>());
    Node& egg = root.AddChild("Egg", {2, 20, 0}, FacingCamera);
    Node& wrapping = Play(AddModel(egg, "Wrapping", FoilEgg), Scene().Turn("", {{0, {}}, {0.7, {0, 720, 0}}}));
    Node& wrapped = AddModel(egg, "Wrapped", [] { return FoilEgg() + EggBow(); });
    Play(wrapped, Scene()
                      .Squash("", {{0, 0.8f}, {0.7, 1, Ease::OutElastic}})
                      .Turn("", Oscillate(Vec3{0, 0, 7}, 0.8f))
                      .Move("", Hop(1.2f, 0.4f)));
    Effects::Confetti(wrapped.AddChild("Confetti", {0, 6, 8}), 12, 40);
    // Listed from the inside out: cream halves, chocolate halves, foil, and the finished egg with
    // its bow. The index is the step's place in the reaction, so the order matters. They start
    // hidden.
    const std::array<Node*, 4> steps{&AddHalves(egg, 0.94f, Cream, Vec3::Up),
                                     &AddHalves(egg, 1, Chocolate, Vec3::Right), &wrapping, &wrapped};
    for (size_t i = 0; i < steps.size(); ++i)
        reaction._kinderReactionSteps[i] = Hidden(*steps[i]).Add<KinderReactionStep>();

    reaction._dishPusher = Hidden(root.AddChild("Pusher"));
    reaction._dishPusherItem = reaction._dishPusher->AddChild("Blade");
    // The model's blade is at its +z end. The half turn points it towards -z, the way the track
    // below pushes, from z = 10 to -44.
    AddModel(*reaction._dishPusherItem, "Bulldozer", Bulldozer, {0, 0, 10.5}).SetLocalEuler({0, 180, 0});
    Play(*reaction._dishPusherItem,
         Scene().Move("", {{0, {0, 0, 10}}, {0.45, {}, Ease::Linear}, {3, {0, 0, -44}, Ease::InSine}}));
}

}  // namespace

void RegisterAbductionGags() {
    Resources::RegisterTemplate("DishEffects/Alien", BuildAlien);
    Resources::RegisterTemplate("DishEffects/Oreo", BuildOreo);
    Resources::RegisterTemplate("DishEffects/Present", BuildPresent);
    Resources::RegisterTemplate("DishEffects/Kinder", BuildKinder);
    // The flame is turned over about x, so it burns downwards.
    Resources::RegisterTemplate("Reactions/RocketFlame",
                                [](Node& root) { Effects::Fire(root.AddChild("Flame", {}, {180, 0, 0}), 3.5f); });
}
