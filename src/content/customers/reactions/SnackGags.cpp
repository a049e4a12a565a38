// Snacks and drinks that go to the customer's head.

#include "content/customers/people/Anatomy.h"
#include "content/customers/people/Faces.h"
#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "engine/physics/Rigidbody.h"
#include "game/customers/reactions/acted/PepperReaction.h"
#include "game/customers/reactions/acted/RedmuleReaction.h"
#include "game/customers/reactions/gags/FriesReaction.h"
#include "game/customers/reactions/gags/PringlesReaction.h"
#include "game/customers/reactions/props/ClownEmotion.h"
#include "game/customers/reactions/scenes/BurgerReaction.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

// The profile runs up the outside to the lip at height 4.4, then doubles back inside to 3.6, which
// gives the rim its thickness. The saucer is a second profile, and the handle is an arc pushed out
// to x 2.9.
Shape CoffeeCup() {
    const Shape cup = Lathe(Smooth({{0, 0.4}, {1.6, 0.5}, {2.7, 2}, {3, 4.4}, {2.7, 4.4}, {2.5, 3.6}})) +
                      Lathe(Smooth({{0, 0}, {3, 0.1}, {4, 0.8}, {2.8, 0.45}, {0, 0.4}})) + Tube(Arc(1.1f, -100, 100), 0.3f, 6, 1).Move(2.9f, 2.8f, 0);
    // The coffee is a disc of radius 2.65 at height 3.9, below the lip. The heart lies slightly
    // higher, at 4, so that the two flat faces don't share a plane.
    return cup.Paint(Porcelain, Gloss::Ceramic) + Cylinder(2.65f, 0.1f).Move(0, 3.9f, 0).Paint(Chocolate, Gloss::Liquid) +
           Flat(Heart(2.4f)).Turn(0, 180, 0).Move(0, 4, 0).Paint(Cream) + Eyes(0.7f, 1.5f).Move(0, 2.9f, 2.7f) + Smile(1.2f).Move(0, 1.6f, 2.5f);
}

void BuildCoffee(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    Node& cup = Play(AddModel(gag.stage, "Cup", CoffeeCup, {8, 0, 1}), Appear().Move("", Hop(0.35f, 0.07f)).Turn("", Oscillate(Vec3{0, 0, 3}, 0.11f)));
    Effects::Steam(cup.AddChild("Steam", {0, 4.4, 0}), 2.4f);
    // The factor side mirrors place and lean: 1 gives x 8.5 tilted by -25 degrees, -1 gives x -8.5
    // tilted by 25. It also shifts the pulse by 0.25 either way, so the bolts don't swell in step.
    // Both go out at 2.6 seconds.
    for (const float side : {-1.f, 1.f}) {
        Play(AddModel(gag.stage, "Bolt", [] { return Bolt(8); }, {8.5 * side, 16, -19}, Materials::Glowing()).SetLocalEuler({0, 0, -25 * side}),
             Appear(0.5f).Grow("", Oscillate(0.2f, 0.2f, side / 4, 1.f)).Active("", {{0, true}, {2.6, false}}));
    }
}

Shape Crisp() {
    // Maps u to the angle and v to the distance from the middle, then bends the oval into a
    // saddle. The long ends at x 1.4 rise to 0.25 * 1.96 = 0.49, while the sides at z 1 sink to
    // -0.35.
    const auto saddle = [](float u, float v) {
        const Vec2 at = Vec2::Polar(u * 360, v) * Vec2{1.4, 1};
        return Vec3{at.x, 0.25 * at.x * at.x - 0.35 * at.y * at.y, at.y};
    };
    // A sheet has no thickness, so it needs both sides drawn or a tumbling crisp would vanish from
    // behind.
    return Sheet(saddle, 9, 2).TwoSided().Paint(Egg);
}

Shape CrispTube() {
    const Shape tube = Cylinder(1.7f, 8, 0.15f).Paint(Purple, Gloss::Plastic).Stripes(Vec3::Up, 7.6f, 0.5f, Steel, 3.8f);
    // The crisp on the label sits at z 1.9, just outside the tube's radius of 1.7.
    return tube.Stripes(Vec3::Up, 20, 3.4f, Cream, 0.6f) + Crisp().Turn(70, 0, 20).Scale(0.85f).Move(0, 0.6f, 1.9f);
}

void BuildPringles(Node& root) {
    Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._pringlesReaction = root.Add<PringlesReaction>());
    Node& tube = AddModel(gag.Worn(), "Tube", CrispTube, {0, 1.5, 1.4});
    // The tube swells until 2.55 seconds, then snaps back to its own shape in 0.15.
    Play(tube, Appear().Stretch("", {{1.6, Vec3::One}, {2.55, {1.4, 1.1, 1.4}, Ease::InQuad}, {2.7, Vec3::One}}));
    // As a child of the tube, the cap follows its swelling. The tube is 8 high around its middle,
    // so its mouth is at 4 and the cap closes over it at 4.2.
    Node& cap = AddModel(tube, "Cap", [] { return Cylinder(1.85f, 0.6f, 0.2f).Paint(White, Gloss::Plastic); }, {0, 4.2, 0});
    reaction._capRigidbody = cap.Add<Rigidbody>();
    reaction._capPushPoint = tube.AddChild("Push", {0, 2, -0.4});
    reaction._fxSpawnPoint = tube.AddChild("Mouth", {0, 4, 0});
    // Multiplying by the step rate means that a force applied for a single physics step adds up to
    // an impulse of 52, whatever the length of the step.
    reaction.capPushForce = 52 * Time::StepsPerSecond;
    // Must match the name under which RegisterSnackGags registers BuildCrispJet.
    reaction.burstEffect = "Reactions/CrispJet";
    Play(root, Scene().Call(6, &PringlesReaction::Stop));
}

void BuildCrispJet(Node& root) {
    ParticleSystem& jet = Shower(root, SharedMesh(Crisp), 45);
    // In world space, crisps already in flight keep their own path when the emitter moves.
    jet.space = ParticleSpace::World;
    jet.shape = ParticleShape::Cone(24, 0.6f);
    jet.startSpeed = {22, 34};
    jet.gravity = 45;
}

// Lays the white patches over the curve of the face and puts the features 0.12 in front, so that
// the paint doesn't swallow them. The red nose goes on last, further out still.
Shape ClownPaint(Face face) {
    const Shape white = Anatomy::Patch(Oval(1.5f, 1.9f), White).Move(1.75f, 0, 0).Mirrored() + Anatomy::Patch(Oval(2.7f, 1.3f), White).Move(0, -2.5f, 0);
    // Faces that blink get a pair of open eyes here; for the others an empty shape adds nothing to
    // the sum.
    const Shape eyes = Faces::Blinks(face) ? Faces::OpenEyes(false).Move(0, Faces::EyeLine, 0) : Shape();
    return Anatomy::OnFace(white) + (Faces::Features(face) + eyes).Move(0, 0, 0.12f) + Sphere(1.1f).Move(0, -1.1f, 4.9f).Paint(Red, Gloss::Liquid);
}

Shape ClownWig() {
    Shape wig;
    // Seven clouds, 30 degrees apart, span half a circle from 0 to 180. The remainder keeps the
    // colour index within 0 to 5, so the last cloud repeats the first one's colour.
    for (int i = 0; i < 7; ++i) wig += Cloud(3.4f, RainbowColors[i % 6]).Move(Vec3(Vec2::Polar(i * 30.f, 5.6f), 0.6f));
    return wig + Ellipsoid({1.3, 1.1, 0.6}, 7).Move(0, -5.2f, 3.4f).Row(5, {1.5, 0, 0}).Paint(Sky);
}

Shape FriesCarton() {
    // The fixed seed gives the same uneven fries each time the shape is built.
    Rng rng(3);
    Shape fries;
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, by remainder and whole division: i = 8 is column 2 of the second row,
        // at x -0.3 and z 0.4.
        const Vec3 place{-1.5 + i % 6 * 0.6, rng.Range(3.4f, 4.4f), i / 6 * 0.8 - 0.4};
        // Turning before moving tilts each fry about its own middle. The angle grows with the
        // distance from the centre, up to 10.5 degrees at either end, so the bunch fans outwards.
        fries += Box({0.55, 5, 0.55}, 0.12f, 1).Turn(0, 0, -place.x * 7).Move(place);
    }
    return fries.Paint(Egg) + Box({4.4, 4, 2.2}, 0.3f).Taper(0.75f, 1).OnFloor().Paint(White).Stripes(Vec3::Right, 1.2f, 0.6f, Teal);
}

void BuildFries(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._friesReaction = root.Add<FriesReaction>());
    auto& clown = *(reaction._clownFace = root.AddChild("Clown").Add<ClownEmotion>());
    // Wig and faces all hang from the clown's own node, so they move as one head. The three faces
    // occupy the same place and differ only in expression.
    clown._hair = AddModel(clown.Self(), "Wig", ClownWig);
    clown._happyFace = AddModel(clown.Self(), "Happy", [] { return ClownPaint(Face::Laughing); });
    clown._angryFace = AddModel(clown.Self(), "Angry", [] { return ClownPaint(Face::Cross); });
    clown._scareFace = AddModel(clown.Self(), "Scared", [] { return ClownPaint(Face::Scared); });
    const auto balloon = [] {
        const Shape rubber = Lathe(Smooth({{0, 0.6}, {0.2, 0.62}, {0.1, 0.85}, {1.05, 1.9}, {1.2, 2.8}, {0.7, 3.6}, {0, 3.8}}), 16);
        // The string reaches up to 0.7, a little inside the rubber that begins at 0.6, so no gap
        // shows at the knot.
        return rubber.Paint(Blue, Gloss::Liquid).Stripes(Vec3::Up, 9, 0.4f, Gold, 2.5f) + Tube({{0, -1.6, 0}, {0.1, -0.5, 0}, {0, 0.7, 0}}, 0.035f, 4).Paint(White);
    };
    reaction._balloon = AddModel(root, "Balloon", balloon);
    Play(AddModel(gag.stage, "Fries", FriesCarton, {8.5, 0, -1}), Appear());
    Later(0.25f, Effects::Confetti(gag.stage.AddChild("Confetti", Gag::Head + Vec3{0, 0, 5}), 11, 40));
}

Shape Wing() {
    Shape wing;
    for (int i = 0; i < 6; ++i) {
        const float length = 6.6f - 0.6f * i;
        // Moving a feather by its own half length puts its root at the origin, so the turn spreads
        // the feathers like a fan. They go from 6.6 at 48 degrees to 3.6 at -27, each 0.1 further
        // forward so that overlapping ones don't merge.
        wing += Ellipsoid({length, 1.3, 0.4}, 8).Move(length, 0, 0.1f * i).Turn(0, 0, 48 - 15.f * i).Paint(White).Fade({5, 0, 0}, {12, 3, 0}, Sky);
    }
    return wing;
}

Shape FizzyCan() {
    return Cylinder(1.8f, 6, 0.4f).OnFloor().Paint(Steel, Gloss::Metal).Stripes(Vec3::Up, 20, 4.8f, Green, 3) + Bolt(3.8f).Move(0, 3, 1.75f) +
           Torus(0.45f, 0.12f, 8, 4).Turn(50, 0, 0).Move(0, 6.3f, 0).Paint(Steel, Gloss::Metal);
}

void BuildRedbull(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._redmuleReaction = root.Add<RedmuleReaction>());
    reaction._wings = root.AddChild("Wings");
    for (const float side : {-1.f, 1.f}) {
        // The negative scale mirrors everything below the shoulder, including the flapping. Both
        // sides can therefore use one wing and one track and still beat symmetrically.
        Node& shoulder = reaction._wings->AddChild("Shoulder", {side, 0, -1}).SetLocalScale({side, 1, 1});
        Play(AddModel(shoulder, "Wing", Wing, {}, Materials::Glowing()), Appear(0.9f).Turn("", Oscillate(Vec3{0, 18, 16}, 0.45f)));
    }
    // Built hidden with the puff already attached, so nothing remains to be made when it is
    // needed.
    reaction._fx = Hidden(gag.stage.AddChild("Snatch", {0, -6, 0}));
    Effects::Poof(*reaction._fx, 7);
    Node& can = Play(AddModel(gag.stage, "Can", FizzyCan, {8, 0, 1}), Appear());
    Effects::Sparks(can.AddChild("Fizz", {0, 6, 0}), 3);
}

Shape BellPepper(Color color) {
    // Four lobes make the body. The turn by 45 degrees brings a groove to the front, between two
    // lobes, where the eyes and the smile go.
    return Ellipsoid({1.5, 2.3, 1.5}, 9).Turn(0, 0, -8).Move(0.95f, 2.2f, 0).Ring(4).Turn(0, 45, 0).Paint(color, Gloss::Liquid) +
           Tube({{0, 3.6, 0}, {0, 5, 0}, {0.7, 5.7, 0}}, {0.5f, 0.3f}, 6).Paint(Cucumber) + Eyes(0.48f, 1.1f).Move(0, 2.8f, 2) + Smile(1).Move(0, 1.8f, 2.1f);
}

void BuildPepper(Node& root) {
    // Listed from the bottom up: three, two, then one on top. The loop fills _peppers in the same
    // order, so reordering this table also changes which peppers each index means.
    constexpr std::pair<Vec3, Color> Pile[] = {{{0, -2.4, 0}, Red},      {{-4.4, -1, 0}, Gold},   {{4.4, -1, 0}, Green},
                                               {{-2.3, 2.8, 0}, Orange}, {{2.3, 2.8, 0}, Gold},   {{0, 6.8, 0}, Red}};
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._pepperReaction = root.Add<PepperReaction>());
    reaction._pepper = root.AddChild("Peppers", {}, FacingCamera);
    // The sway is on an inner node, which leaves the transform of _pepper itself free.
    Node& pile = Play(reaction._pepper->AddChild("Pile"), Scene().Turn("", Oscillate(Vec3{0, 0, 7}, 1)));
    for (const auto& [place, color] : Pile) {
        Node& pepper = Hidden(AddModel(pile, "Pepper", [tint = color] { return BellPepper(tint); }, place));
        // The keys are offsets from the pepper's own place: it starts 26 above and has bounced to
        // rest after one second.
        reaction._peppers.emplace_back(Play(pepper, Scene().Move("", {{0, {0, 26, 0}}, {1, {}, Ease::OutBounce}})));
    }
    reaction._peppersSpawnDelay = 0.25f;
    reaction._delayToSecondDrop = 0.4f;
    reaction._delayToThirdDrop = 0.5f;
}

Shape TopBun() {
    const Shape bun = Lathe(Smooth({{0, 0}, {6.6, 0}, {7.4, 1.2}, {5.4, 4.2}, {0, 5.4}})).Paint(Color::Hex(0xE8A04A), Gloss::Plastic);
    // The filter keeps seeds where the surface faces within about 66 degrees of straight up, so
    // none stick to the sides or the flat underside.
    const Shape seeds = bun.Scatter(Ellipsoid({0.25, 0.12, 0.45}, 4).Paint(Cream), 40, 1, [](Vec3, Vec3 normal) { return normal.y > 0.4f; });
    return bun + seeds + Cylinder(6.6f, 0.9f, 0.4f).Move(0, -0.4f, 0).Paint(Tuna, Gloss::Fish);
}

Shape BurgerBase() {
    Outline frill;
    // The radius alternates between 7.1 and 8.2 to make a ruffled leaf. The number of points must
    // stay even, or two equal radii would meet where the outline closes.
    for (int i = 0; i < 28; ++i) frill.push_back(Vec2::Polar(i * 360.f / 28, i % 2 ? 8.2f : 7.1f));
    // Turned by 45 degrees, the square of cheese reaches about 8.8 at its corners, beyond the
    // patty's 7.4, while its sides stay within it.
    return Cylinder(7.2f, 2.4f, 1).Paint(Color::Hex(0xE8A04A)) + Cylinder(7.4f, 1.8f, 0.8f).Lumpy(0.2f, 1).Move(0, 2, 0).Paint(Chocolate) +
           Box({12.4, 0.4, 12.4}, 0.18f, 1).Turn(0, 45, 0).Move(0, 3.1f, 0).Paint(Gold, Gloss::Plastic) + Slab(frill, 0.5f, 0.2f, 1).Move(0, 3.6f, 0).Paint(Avocado);
}

void BuildBurger(Node& root) {
    // Both turning parts pivot here, 21 above the rig, so the burger tips and rolls about its
    // middle and not about its foot.
    constexpr Vec3 Hub{0, 21, 0};
    const Gag gag(root);
    auto& reaction = *(gag.effect._burgerReaction = root.Add<BurgerReaction>());
    Node& rig = *(reaction._scalePoint = root.AddChild("Rig", CustomerFromDish));
    reaction._rotatingPart2 = rig.AddChild("Roller", Hub);
    // The nesting is Roller, Tipper, Filling: rolling carries the tipped burger along, and
    // squashing the filling leaves the two bun halves undistorted.
    reaction._rotatingPart1 = reaction._rotatingPart2->AddChild("Tipper");
    reaction._scalingPart = reaction._rotatingPart1->AddChild("Filling");
    Play(AddModel(*reaction._rotatingPart1, "Base", BurgerBase, {0, -7.2, 0}), Appear(0.3f));
    Play(AddModel(*reaction._rotatingPart1, "Bun", TopBun, {0, 5, 0}), Scene().Move("", {{0.9, {0, 26, 0}}, {1.8, {}, Ease::OutBounce}}));

    // Poses shared between clips. Each is where one clip ends and the next one holds it, so
    // changing a value here keeps the joins free of jumps.
    const Vec3 squat{1.25, 0.6, 1.25}, tipped{-90, 0, 0};
    AnimatorController moves;
    moves.Add(Scene("waiting"));
    moves.AddTriggered("scale", Scene("scale").Stretch("Filling", {{0, Vec3::One}, {0.9, squat, Ease::OutElastic}}));
    moves.AddTriggered("rotate1", Scene("rotate1").Stretch("Filling", squat).Turn("Tipper", {{0, {}}, {0.35, {18, 0, 0}}, {0.95, tipped, Ease::OutBounce}}));
    // One and a half turns while travelling 45 away, both with the same easing over 2.6 seconds,
    // so the spin and the travel gather speed together.
    moves.AddTriggered("rotate2", Scene("rotate2")
                                      .Turn("Tipper", tipped)
                                      .Turn("Roller", {{0, {}}, {2.6, {-540, 0, 0}, Ease::InQuad}})
                                      .Move("Roller", {{0, {}}, {2.6, {0, 0, -45}, Ease::InQuad}}));
    Animator::AddTo(rig, std::move(moves));
}

}  // namespace

void RegisterSnackGags() {
    Resources::RegisterTemplate("DishEffects/Coffee", BuildCoffee);
    Resources::RegisterTemplate("DishEffects/Pringles", BuildPringles);
    Resources::RegisterTemplate("DishEffects/Fries", BuildFries);
    Resources::RegisterTemplate("DishEffects/Redbull", BuildRedbull);
    Resources::RegisterTemplate("DishEffects/Pepper", BuildPepper);
    Resources::RegisterTemplate("DishEffects/Burger", BuildBurger);
    Resources::RegisterTemplate("Reactions/CrispJet", BuildCrispJet);
}
