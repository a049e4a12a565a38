// Things that the customer ends up wearing.

#include "content/customers/people/Anatomy.h"
#include "content/customers/people/Figure.h"
#include "content/customers/people/Hats.h"
#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/customers/reactions/gags/IceCreamReaction.h"
#include "game/customers/reactions/props/Bubblegum.h"
#include "game/customers/reactions/props/Costume.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

// Gum is shared by the bubble, its burst and the splat on the face, which should look like the
// same stuff.
constexpr Color Gum = Color::Hex(0xFF7DB8), Gummy = Color::Hex(0xFF4560);

Shape Garland() {
    constexpr int Flowers = 12;
    Shape garland;
    for (int i = 0; i < Flowers; ++i) {
        const float angle = 360.f * i / Flowers;
        const Color color = std::array{Pink, Gold, White}[i % 3];
        // The order matters: a flower is tilted, moved out by 3.9 and only then turned by its
        // angle, which carries it round the neck instead of spinning it on the spot. Twelve is a
        // multiple of the three colours, so the pattern also closes between the last flower,
        // White, and the first, Pink.
        garland += Hats::Flower(color, 1.4f).Turn(-30, 0, 0).Move(0, 0, 3.9f).Turn(0, angle, 0);
    }
    return garland.Turn(24, 0, 0).Move(0, -1, 0.5f);
}

Shape HulaPineapple() {
    // Two sets of stripes with opposite slants cross into the diamond pattern of the rind.
    const Shape fruit = Ellipsoid({2.2, 2.9, 2.2}, 14).Paint(Yellow, Gloss::Plastic).Stripes({0.7, 0.7, 0}, 1, 0.16f, Grain).Stripes({-0.7, 0.7, 0}, 1, 0.16f, Grain);
    const Shape leaf = Extrude(Leaf(4, 1.2f), 0.2f).Paint(Green);
    const Shape crown = leaf.Turn(38, 0, 0).Scale(0.8f).Ring(6) + leaf.Turn(12, 30, 0).Ring(3);
    const Shape skirt = Extrude(Leaf(2.4f, 0.8f), 0.1f).Turn(155, 0, 0).Move(0, -1.1f, 2).Ring(14).Paint(Avocado);
    const Shape shades = Box({1.5, 1, 0.4}, 0.19f).Move(0.8f, 0.8f, 2).Mirrored().Paint(Charcoal, Gloss::Liquid);
    // The parts are placed around the centre of the fruit; OnFloor() then lifts the whole figure
    // to stand on y = 0.
    return (fruit + crown.Move(0, 2.5f, 0) + skirt + shades + Smile(1.2f).Move(0, -0.3f, 2.2f)).OnFloor();
}

void BuildPineapple(Node& root) {
    Gag gag(root);
    // The garland hangs 16 above its place until 0.2 seconds, then drops and bounces to rest at
    // 0.9. It grows from 0.1 to 0.5, so it reaches full size while falling.
    Play(AddModel(gag.Worn(), "Garland", Garland), Appear(0.1f).Move("", {{0.2, {0, 16, 0}}, {0.9, {}, Ease::OutBounce}}));
    for (const float side : {-1.f, 1.f}) {
        Play(AddModel(gag.stage, "Dancer", HulaPineapple, {8.3 * side, 0, -3}),
             Appear(0.4f).Turn("", Oscillate(Vec3{0, 20, 12}, 0.9f)).Move("", Hop(0.8f, 0.45f)));
    }
}

Shape Melon(float radius) {
    const Shape skin = Sphere(radius, 18).Paint(Color::Hex(0x62C255), Gloss::Ceramic);
    // The angle is multiplied by a whole number so that the stripes meet where atan2 jumps from pi
    // to -pi; 7 gives seven dark and seven light ones. The inner sine makes their edges wavy with
    // height.
    const auto stripe = [](Vec3 at) { return std::sin(std::atan2(at.x, at.z) * 7 + std::sin(at.y * 2) * 0.6f); };
    // Refine() has to come first, to give the stripes and the cut enough vertices. Keep() leaves
    // an open dome, the upper half.
    return skin.Refine(radius / 6).PaintIn(stripe, Color::Hex(0x257A3B)).Keep(Above(0));
}

Shape MelonHelmet() {
    const Shape drips = Capsule({0, 0, 5.2}, {0, -1, 5.1}, 0.4f, 6).Ring(7).Turn(0, 25, 0).Paint(Tuna, Gloss::Liquid);
    // The Cream ring hides the cut edge of the dome, and the flat cylinder of flesh closes it from
    // below.
    return Melon(5.9f) + Torus(5.7f, 0.3f, 24, 5).Paint(Cream) + Cylinder(5.5f, 0.7f, 0.3f, 20).Move(0, -0.2f, 0).Paint(Tuna, Gloss::Fish) +
           drips + Tube(Helix(0.5f, 0.7f, 2, 1.5f, 6), 0.2f, 5, 2).Move(0, 5.7f, 0).Paint(Green);
}

// The outline is the lower half of a circle, closed by its straight upper edge. One pip lies on
// the centre line and is not mirrored; the two turned ones are, which makes five. At z = 0.62 they
// just break through the front of the 1.2 thick slab.
Shape MelonSlice() {
    Outline half;
    for (const Vec3 point : Arc(3.4f, 180, 360, 11)) half.push_back(point.XY());
    const Shape pips = Ellipsoid({0.16, 0.3, 0.1}, 5).Move(0, -1.7f, 0.62f).Paint(Ink);
    return (Extrude(half, 1.2f, 0.2f).Paint(Tuna, Gloss::Fish) + Tube(Arc(3.5f, 180, 360, 9), 0.6f, 6, 1).Paint(Green) +
            pips + pips.Turn(0, 0, 35).Mirrored() + pips.Turn(0, 0, 68).Mirrored()).OnFloor();
}

void BuildWatermelon(Node& root) {
    Gag gag(root);
    Node& worn = gag.Worn();
    // The helmet falls at full size, speeding up until it lands at 0.9. The squash begins at that
    // moment and the juice is delayed by the same 0.9, so these three times must change together.
    Play(AddModel(worn, "Helmet", MelonHelmet, {0, -2.4, 0.2}).SetLocalEuler({-10, 0, 8}),
         Scene().Move("", {{0.3, {0, 30, 0}}, {0.9, {}, Ease::InQuad}}).Squash("", {{0.9, 1}, {1, 0.65f}, {1.6, 1, Ease::OutElastic}}));
    Later(0.9f, Effects::Splash(worn.AddChild("Juice", {0, -1, 3}), 10, Tuna));
    Play(AddModel(gag.stage, "Slice", MelonSlice, {8, 0, -3}), Appear(1).Turn("", Oscillate(Vec3{0, 0, 12}, 1.1f)));
}

Shape MoustacheAndMonocle() {
    const Shape whisker = Tube({{0.1, -0.7, 0.2}, {1.6, -1.2, 0.1}, {3.2, -0.9, -0.3}, {4, 0.2, -0.4}, {3.3, 0.7, -0.3}}, {0.5f, 0.75f, 0.4f, 0.2f, 0.1f});
    // Unlike the whisker, the monocle and its cord are not mirrored: they belong to one eye.
    const Shape monocle = Torus(1.35f, 0.18f, 16, 5).Turn(90, 0, 0).Move(-1.8f, 1, 0) + Tube({{-3.1, 0.6, -0.1}, {-4, -2.5, -0.6}, {-3, -5.5, -1.4}}, 0.1f, 4);
    const Shape hat = Lathe(Rounded({{0, 0}, {5.6, 0.1}, {5.6, 0.6}, {3.5, 0.7}, {3.9, 7}, {0, 7}}, 0.3f)).Paint(Charcoal, Gloss::Plastic).Stripes(Vec3::Up, 20, 1.3f, Tuna, 1.6f);
    return whisker.Mirrored().Paint(Charcoal, Gloss::Plastic) + monocle.Paint(Gold, Gloss::Metal) + hat.Turn(-8, 0, 6).Move(0, 4.6f, -4.5f);
}

Shape Candelabra() {
    const Shape stand = Lathe(Smooth({{0, 0}, {1.6, 0.1}, {0.4, 1}, {0.6, 2.4}, {0.3, 4.6}}), 10) + Tube(Arc(2, 180, 360), 0.22f, 6, 1).Move(0, 4.8f, 0) +
                        Cylinder(0.6f, 0.4f, 0.15f, 8).Row(3, {2, 0, 0}).Move(0, 4.8f, 0);
    // Cups and candles stand at x = -2, 0 and 2, over the stem and the ends of the arms, whose
    // radius is 2. Candles are 2.6 high around y = 6.2, so they end at 7.5. BuildCaviar() sets its
    // flames at 7.7 over the same x values; keep them in step.
    return stand.Paint(Gold, Gloss::Metal) + Cylinder(0.33f, 2.6f, 0.1f, 8).Row(3, {2, 0, 0}).Move(0, 6.2f, 0).Paint(Cream);
}

void BuildCaviar(Node& root) {
    Gag gag(root);
    Node& worn = gag.Worn();
    Play(AddModel(worn, "Finery", MoustacheAndMonocle), Appear(0.7f));
    Later(0.6f, Effects::SparkleBurst(worn.AddChild("Sparkle", {0, 1, 2}), 8));
    Node& candles = Play(AddModel(gag.stage, "Candelabra", Candelabra, {8.5, 0, -4}), Appear());
    for (const float x : {-2.f, 0.f, 2.f}) Effects::Fire(candles.AddChild("Flame", {x, 7.7, 0}), 0.6f);
}

Shape GummyBear(Color color) {
    Clay bear = Clay().Paint(color, Gloss::Liquid).Blend(0.3f).Egg({0, 1.6, 0}, {1.1, 1.4, 0.9}).Ball({0, 3.4, 0}, 1).Ball({0, 3.15, 0.85}, 0.42f);
    // Mirror() applies to what is added after it. Body, head and snout lie on the centre line and
    // come before; ears, arms and feet are given once and doubled.
    bear.Mirror().Ball({0.8, 4.2, 0}, 0.42f).Ball({1.15, 2.2, 0.4}, 0.45f).Ball({0.7, 0.5, 0.4}, 0.55f);
    return bear.Mesh(420) + BeadEyes(0.13f, 0.75f).Move(0, 3.65f, 0.88f);
}

void BuildHabibo(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    Later(0.2f, Effects::Poof(gag.stage.AddChild("Poof", Gag::Head + Vec3{0, -3, 5}), 10, Pink));
    constexpr std::pair<Vec3, Color> Dancers[] = {{{7.5, 0, 2}, Green}, {{-7.5, 0, 2}, Gold}, {{9.5, 0, -5}, Orange}, {{-9.5, 0, -5}, Purple}};
    for (const auto& [place, color] : Dancers) {
        // Dividing z by 14 sets the two rows half a bounce apart: 2 / 14 and -5 / 14 differ by
        // exactly 0.5, so the front bears land when the back ones are at the top.
        Play(AddModel(gag.stage, "Bear", [tint = color] { return GummyBear(tint); }, place).SetLocalScale(1.3f),
             Appear(0.6f).Move("", Hop(1.6f, 0.45f, place.z / 14)).Turn("", Oscillate(Vec3{0, 25, 10}, 0.9f)));
    }
}

Shape BearSuit() {
    // The body is cut off at the neck, since the hood covers the head. After that each vertex
    // moves 0.45 out along its normal, so the suit stands clear of the skin it is worn over.
    Shape suit = BodyShape({.girth = 1.35f}).Keep(Below(18.2f)).Reduce(1800).Paint(Gummy, Gloss::Liquid);
    for (Shape::Vertex& vertex : suit.vertices) vertex.position += vertex.normal * 0.45f;
    // The hood is cut open at the face by a slanted plane, and is two-sided because its inside
    // shows through the opening. The ring trims that edge: the plane's slope of 0.2 is about 11
    // degrees, hence a turn of 90 + 11. Change the two together.
    const Shape hood = Ellipsoid({6.3, 6.3, 6}, 18).Move(0, 0.6f, -0.3f).Keep(Beyond({0, 0, 3.3}, {0, 0.2, -1})).TwoSided() +
                       Torus(4.8f, 0.75f).Turn(101, 0, 0).Move(0, -0.1f, 3.3f);
    const Shape ear = Ellipsoid({2.2, 2.2, 1.2}).Paint(Gummy, Gloss::Liquid) + Ellipsoid({1.3, 1.3, 0.7}, 8).Move(0, 0, 0.8f).Paint(Pink, Gloss::Liquid);
    // The hood is modelled around the origin, then moved to the head and bound to its bone, so it
    // follows the head and not the body.
    return suit + (hood.Paint(Gummy, Gloss::Liquid) + ear.Move(4.7f, 5.8f, 0).Mirrored()).Move(Skeleton::HeadCentre).Bone(Skeleton::Head);
}

void BuildBearCostume(Node& root) {
    Figure(root, {}).Body().mesh = SharedMesh(BearSuit);
    root.Add<BearCostume>();
}

void BuildBubblegum(Node& root) {
    Gag gag(root);
    Node& mouth = gag.Worn().AddChild("Mouth");
    AddModel(mouth, "Bubble", [] { return Sphere(4.6f, 18).Paint(Gum, Gloss::Liquid); }, {0, 0, 4.2}).Add<Bubblegum>().boomEffect = "Reactions/GumBurst";
    // The mouth is scaled, not the bubble, so the bubble swells forward out of the lips: at 0.4
    // its centre is 1.68 ahead and its radius 1.84. Small setbacks between the keys look like
    // breaths. Boom() is called at 0.95, before the bubble is switched off at 0.98. "Bubble" must
    // stay the name of the child.
    Play(mouth, Scene()
                    .Grow("", {{0, 0}, {0.25, 0.4f}, {0.35, 0.33f}, {0.6, 0.8f}, {0.7, 0.7f}, {0.97, 1.3f}})
                    .Call(0.95f, &Bubblegum::Boom)
                    .Active("Bubble", {{0, true}, {0.98, false}}));
}

Shape GumSplat() {
    Outline splat;
    // Odd points lie at 1.7 and even ones at about 3.1, which gives eight lobes. The sine belongs
    // to the even points only and makes them uneven: 3.1 for i = 0, about 2.97 for i = 2.
    for (int i = 0; i < 16; ++i) splat.push_back(Vec2::Polar(i * 22.5f, i % 2 ? 1.7f : 3.1f + std::sin(i * 1.7f) * 0.5f) * Vec2{1.15, 0.62});
    const Shape blob = Ellipsoid({1.3, 0.9, 0.6}, 8);
    const Shape drip = Capsule({}, {0, -2, 0}, 0.35f, 6);
    // The splat is refined before OnFace(), which needs vertices between the edges to follow the
    // curve of the face.
    return (Anatomy::OnFace(Extrude(SmoothLoop(splat, 2), 0.8f, 0.3f).Refine(0.8f).Move(0, -2.3f, 0.3f)) + blob.Turn(-35, 20, 20).Move(2, 3.2f, 4) +
            blob.Move(-3.4f, 1.4f, 3.6f) + blob.Move(0, -1.2f, 4.7f) + drip.Move(1.4f, -3, 3.6f) + drip.Move(-3.6f, 1.2f, 3.8f)).Paint(Gum, Gloss::Liquid);
}

/// Soft ice piped up to a share of its height. Every share has the same vertices, so they blend.
Shape Swirl(float share) {
    constexpr int Points = 36;
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i < Points; ++i) {
        // The number of points is fixed, and t runs from 0 to exactly `share`. A share of 0.4 thus
        // squeezes all 36 points into the first 1.44 turns, up to a height of 3.2.
        const float t = share * i / (Points - 1);
        const Vec2 round = Vec2::Polar(t * 360 * 3.6f, 3.6f * (1 - t));
        path.emplace_back(round.x, t * 8, round.y);
        radii.push_back(Math::Mix(1.8f, 0.8f, t * t));
    }
    return Tube(path, radii, 8, 1);
}

// The mesh itself is the finished swirl; each blend shape holds the offsets back to an earlier
// stage, from 5 to 86 percent. Without any weight the full swirl shows. at() throws should a stage
// have fewer vertices than the finished swirl.
MeshData GrowingSwirl() {
    MeshData swirl = Swirl(1).Paint(Cream, Gloss::Ceramic).Fade({0, 1, 0}, {0, 8, 0}, Pink).ToMeshData();
    for (const float share : {0.05f, 0.22f, 0.4f, 0.56f, 0.72f, 0.86f}) {
        const MeshData stage = Swirl(share).ToMeshData();
        BlendShape& shape = swirl.blendShapes.emplace_back();
        for (size_t i = 0; i < swirl.positions.size(); ++i) {
            shape.positionOffsets.push_back(stage.positions.at(i) - swirl.positions[i]);
            shape.normalOffsets.push_back(stage.normals.at(i) - swirl.normals[i]);
        }
    }
    return swirl;
}

Shape CherryAndWafer() {
    return Sphere(1.1f).Paint(Tuna, Gloss::Liquid) + Tube({{0, 1, 0}, {0.2, 2, 0}, {0.9, 2.6, 0}}, 0.12f, 4).Paint(Green) +
           Cylinder(0.55f, 7, 0.1f, 8).Paint(Counter).Stripes({0.4, 0.9, 0}, 1.2f, 0.4f, Chocolate).Turn(0, 0, 32).Move(-3.4f, -2.4f, 0);
}

void BuildIceCream(Node& root) {
    const Gag gag(root);
    auto& reaction = *(gag.effect._iceCreamReaction = root.Add<IceCreamReaction>());
    Node& swirl = *(reaction._poop = root.AddChild("Swirl"));
    const MeshPtr mesh = Resources::Shared("IceCreamSwirl", [] { return Mesh::Deferred(GrowingSwirl); });
    reaction._poopSkinnedMesh = SkinnedMeshRenderer::AddTo(swirl, mesh, Materials::Painted());
    // One entry for each of the six blend shapes in GrowingSwirl(), in order of growth. Adding a
    // share there needs an index here.
    reaction._blendSteps = {0, 1, 2, 3, 4, 5};
    // The finished swirl ends near 8.8, a path height of 8 plus a tube radius of 0.8. At 9.4 the
    // cherry, 1.1 in radius, sinks in a little.
    Play(AddModel(swirl, "Cherry", CherryAndWafer, {0, 9.4, 0}), Appear(1.1f).Move("", {{1.1, {0, 9, 0}}, {1.8, {}, Ease::OutBounce}}));

    const auto sprinkle = [] { return Capsule({0, -0.4, 0}, {0, 0.4, 0}, 0.18f, 4); };
    ParticleSystem& sprinkles = Shower(Hidden(swirl.AddChild("Sprinkles", {0, 14, 1})), SharedMesh(sprinkle), 60, {Pink, Gold, Sky, Green});
    sprinkles.shape = ParticleShape::Box({9, 1, 7});
    reaction._poopFx = sprinkles;
}

}  // namespace

void RegisterDressingGags() {
    Resources::RegisterTemplate("DishEffects/Pineapple", BuildPineapple);
    Resources::RegisterTemplate("DishEffects/Watermelon", BuildWatermelon);
    Resources::RegisterTemplate("DishEffects/Caviar", BuildCaviar);
    Resources::RegisterTemplate("DishEffects/Habibo", BuildHabibo);
    Resources::RegisterTemplate("DishEffects/Bubblegum", BuildBubblegum);
    Resources::RegisterTemplate("DishEffects/IceCream", BuildIceCream);
    Resources::RegisterTemplate("Reactions/BearCostume", BuildBearCostume);
    // The bubble in BuildBubblegum() asks for this template by name through boomEffect, so both
    // strings must agree.
    Resources::RegisterTemplate("Reactions/GumBurst", [](Node& root) { Effects::Splash(root, 11, Gum); });
    Resources::RegisterTemplate("Reactions/BubbledFace", [](Node& root) {
        SetModel(root, GumSplat);
        Play(root, Scene().Stretch("", {{0, {1.4, 1.4, 1}}, {0.6, Vec3::One, Ease::OutElastic}}));
    });
}
