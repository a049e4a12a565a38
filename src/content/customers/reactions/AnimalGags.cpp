// Animals that the dish attracts.

#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/customers/reactions/gags/BearReaction.h"
#include "game/customers/reactions/gags/CatPawReaction.h"
#include "game/customers/reactions/gags/WhiskasReaction.h"
#include "game/customers/reactions/props/Crow.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

constexpr Color Feathers = Color::Hex(0x3B3F66), BearFur = Color::Hex(0x9A6238);

Shape CrowBody() {
    Clay crow = Clay().Paint(Feathers, Gloss::Plastic).Blend(0.4f).Egg({0, 1.8, 0}, {1.1, 1.1, 1.5}, {-25, 0, 0}).Ball({0, 3.1, 0.9}, 0.95f);
    // Paint, Blend and Mirror act on the parts added after them, so their place in the chain
    // matters. Body, head and tail lie on x = 0 and come before Mirror; the wing at x = 1 comes
    // after it and gets a twin.
    crow.Egg({0, 1.7, -1.9}, {0.6, 0.25, 1.1}, {15, 0, 0}).Blend(0.1f).Mirror().Egg({1, 1.9, -0.3}, {0.3, 0.7, 1.2});
    const Shape leg = Capsule({0.4, 0.1, 0.2}, {0.4, 1, 0}, 0.1f, 4) + Ellipsoid({0.3, 0.1, 0.45}, 5).Move(0.4f, 0.1f, 0.4f);
    return crow.Mesh(360) + (Cone(0.42f, 1.5f, 7).Aim(Vec3::Forward).Move(0, 2.9f, 2.3f) + leg.Mirrored()).Paint(Yellow, Gloss::Plastic) +
           Eyes(0.36f, 0.85f).Move(0, 3.45f, 1.5f);
}

// The bird rests in "still" until a trigger named "idle" or "eat" is set. These names are what a
// caller has to use.
void BuildCrow(Node& root) {
    AnimatorController moves;
    moves.Add(Scene("still"));
    moves.AddTriggered("idle", Scene("idle").Turn("", Oscillate(Vec3{0, 45, 0}, 1.7f)).Move("", Hop(0.3f, 0.85f)));
    // One peck takes 0.35 s, down by 0.12 s and up again more slowly. The clip is 0.5 s long, so
    // the loop leaves a pause of 0.15 s between pecks.
    moves.AddTriggered("eat", AnimationClip("eat", 0.5f).Loop().Turn("", {{0, {}}, {0.12, {55, 0, 0}, Ease::InQuad}, {0.35, {}}}));
    root.Add<Crow>()._animator = Animator::AddTo(AddModel(root, "Bird", CrowBody).SetLocalScale(1.15f), std::move(moves));
}

Shape CornStalk() {
    const Shape cob = Capsule({}, {0, 3.4, 0}, 1, 8).Paint(Gold, Gloss::Fish).Stripes(Vec3::Up, 0.6f, 0.12f, Orange);
    const Shape leaf = Extrude(Leaf(6.5f, 1.7f), 0.15f).Paint(Green);
    const Shape ear = cob + leaf.Scale(0.6f).Turn(0, 0, 24).Move(0, -1.2f, 0.7f).Mirrored();
    return Capsule({}, {0, 14, 0}, 0.35f, 6).Paint(Avocado) + ear.Move(0, 13.5f, 0) + ear.Turn(0, 0, 35).Move(-1, 7, 0.6f) +
           leaf.Turn(0, 0, -50).Row(2, {0, 5, 0}).Move(0, 5.5f, 0) + leaf.Turn(0, 0, 55).Move(0, 1.5f, 0);
}

void BuildChuchala(Node& root) {
    Gag gag(root);
    for (const Vec3 place : {Vec3{9.5, 0, -6}, Vec3{-9.5, 0, -6}, Vec3{12, 3, -19}, Vec3{-12, 3, -19}}) {
        // Plants on the left are mirrored by a scale of -1 in x. The swaying model is a child of
        // this node, so its movement is mirrored too. Passing z to Oscillate gives the front and
        // back rows different values, which keeps them from swaying as one.
        Node& plant = gag.stage.AddChild("Corn", place).SetLocalScale({Math::Sign(place.x), 1, 1});
        Play(AddModel(plant, "Stalk", CornStalk), Appear().Turn("", Oscillate(Vec3{0, 0, 3}, 2, place.z)));
        gag.InTurn(plant);
    }
}

Shape Drumstick() {
    const Shape meat = Clay().Paint(Color::Hex(0xC9702F), Gloss::Fish).Limb({-0.6, 0, 0}, {1.4, 0, 0}, 1.4f, 0.6f).Mesh(200).Mottle(Brown, 0.9f);
    return meat + (Capsule({1.4, 0, 0}, {3, 0, 0}, 0.3f, 6) + Sphere(0.45f, 6).Row(2, {0, 0.6, 0}).Move(3.2f, 0, 0)).Paint(Cream);
}

/// Reaches up from the origin, pads towards +z.
Shape CatPaw(float length, Color fur) {
    const Shape arm = Capsule({}, {0, length, 0}, 1.15f, 10).Paint(fur, Gloss::Cloth).Stripes(Vec3::Up, 2, 0.6f, fur.Darker(0.25f));
    const Shape toes = Sphere(0.7f, 7).Row(3, {1.05, 0, 0}).Move(0, 1.3f, 0.1f) + Ellipsoid({1.7, 1.6, 1.2}, 10);
    const Shape pads = Ellipsoid({0.9, 0.7, 0.4}, 7).Move(0, -0.2f, 1) + Sphere(0.33f, 6).Row(3, {1.05, 0, 0}).Move(0, 1.25f, 0.65f);
    // Toes and pads are modelled round the origin and lifted to the arm's end last, so the paw
    // fits an arm of any length.
    return arm + (toes.Paint(White, Gloss::Cloth) + pads.Paint(Pink, Gloss::Plastic)).Move(0, length, 0);
}

Shape SlyCat() {
    Clay cat = Clay().Paint(Orange, Gloss::Cloth).Blend(0.5f).Egg({0, 6.2, 0.6}, {3.2, 2.6, 2.6}).Egg({0.8, 2.4, -0.5}, {3, 2.7, 2.6});
    cat.Mirror().Limb({1.8, 7.6, 0.4}, {2.6, 9.7, 0.4}, 1.1f, 0.25f).Paint(White).Blend(0.1f).Egg({0.6, 5.4, 2.8}, {0.85, 0.65, 0.6});
    const Shape whiskers = Capsule({1.4, 5.4, 3}, {3.8, 5.8, 2.8}, 0.06f, 4).Row(2, {0, 0.5, 0}).Mirrored().Paint(White);
    // A quarter turn about z lays the upright paw along -x. It starts at x = -1 and, with a length
    // of 5.5, ends at x = -6.5.
    return cat.Mesh(800) + Eyes(0.75f, 2.4f).Move(0, 6.9f, 2.6f) + Sphere(0.35f, 6).Move(0, 5.95f, 3.3f).Paint(Pink) + whiskers +
           CatPaw(5.5f, Orange).Turn(0, 0, 90).Move(-1, 3, 1.5f);
}

void BuildMeat(Node& root) {
    Gag gag(root);
    // This drumstick disappears at 1.5 s, just after the thief's delay of 1.4 s has brought in its
    // own copy. The short overlap avoids a moment without meat, so change the two times together.
    Play(AddModel(gag.OnDish(), "Drumstick", Drumstick, {0, 3.2, 1}), Appear().Active("", {{0, true}, {1.5, false}}));

    Node& thief = gag.stage.AddChild("Thief");
    auto& reaction = thief.Add<CatPawReaction>();
    reaction._spawnTransform = thief.AddChild("Grip", {1, 3.2, 3});
    // Must match the template registered at the end of RegisterAnimalGags, which has the same
    // model as the drumstick on the dish.
    reaction.meat = "Reactions/Drumstick";
    reaction._delayInstantiate = 1.4f;
    reaction._delayToMoveAway = 1.3f;
    reaction._speedOfMoveAway = 7;
    // The cat hangs under Grip, so it moves along with it. The paw's end is at -6.5 in the model
    // and the model stands at 7.5, which puts the paw 1 unit from Grip. The track brings the cat
    // to that place at 1.4 s, the moment set in _delayInstantiate.
    Play(AddModel(*reaction._spawnTransform, "Cat", SlyCat, {7.5, -3.2, -2.5}),
         Scene().Move("", {{0, {12, 0, 0}}, {0.7, {2.5, 0, 0}}, {1.2, {3, 0, 0}}, {1.4, {}, Ease::InQuad}}));
}

void BuildWhiskas(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._whiskasReaction = root.Add<WhiskasReaction>());
    Node& paw = Hidden(AddModel(gag.stage, "Paw", [] { return CatPaw(9, Orange); }, {-9, -1, -1}).SetLocalScale(1.3f));
    AnimatorController wave;
    // At size zero the paw stays out of sight until "shake" is triggered, even once its node is
    // shown.
    wave.Add(Scene("down").Grow("", 0.f));
    wave.AddTriggered("shake", Appear().Turn("", Oscillate(Vec3{0, 0, 14}, 0.45f)));
    wave.AddTriggered("hide", Scene("hide").Grow("", {{0, 1}, {0.3, 0, Ease::InBack}}));
    reaction._hand = Animator::AddTo(paw, std::move(wave)).Self();
    // Played on the root, which holds the WhiskasReaction whose methods are called. The paw gets
    // 3.3 s between them.
    Play(root, Scene().Call(2.2f, &WhiskasReaction::ActivateHand).Call(5.5f, &WhiskasReaction::HideHand));

    const auto yarn = [] {
        const Shape strands = Torus(1.9f, 0.22f, 14, 4).Row(3, {0, 0.45, 0});
        return (Sphere(1.9f, 10) + strands.Turn(30, 0, 20) + strands.Turn(-50, 0, 70) + strands.Turn(80, 40, 0)).Paint(Pink, Gloss::Cloth).Occlude();
    };
    // The ball moves 12 units to the left while turning 330 degrees, which at radius 1.9 unrolls
    // about 11 units, so it looks like rolling. Both tracks need the same time and easing for this
    // to hold throughout.
    Play(AddModel(gag.stage, "Yarn", yarn, {8, 2.1, 1}),
         Scene().Move("", {{0, {12, 0, 0}}, {1.2, {}, Ease::OutQuad}}).Turn("", {{0, {}}, {1.2, {0, 0, 330}, Ease::OutQuad}}));
}

Shape KiwiBird() {
    constexpr Color Fuzz = Color::Hex(0x9B7043);
    Clay bird = Clay().Paint(Fuzz, Gloss::Cloth).Blend(0.9f).Egg({0, 5.6, 0}, {3, 3, 3.5}).Ball({0, 8.6, 2.6}, 1.6f);
    const Shape pips = Ellipsoid({0.1, 0.1, 0.22}, 4).Move(0, 0.25f, 1.1f).Ring(11).Paint(Ink);
    // Each wing is a slice of kiwi fruit: flesh, a paler core that is slightly thicker so that it
    // shows on both faces, and a ring of pips. It is modelled lying flat, then turned on edge
    // against the bird's side.
    const Shape wing = Cylinder(2.1f, 0.4f, 0.15f).Paint(Avocado, Gloss::Fish) + Cylinder(0.7f, 0.5f, 0.1f, 10).Paint(Cream) + pips;
    const Shape leg = Capsule({1, 0.3, 0}, {1, 3.4, 0}, 0.25f, 5) + Ellipsoid({0.6, 0.25, 1}, 6).Move(1, 0.25f, 0.5f);
    return bird.Mesh(600).Mottle(Brown, 0.8f) + wing.Turn(0, 0, -90).Move(2.85f, 5.6f, 0).Mirrored() + Eyes(0.5f, 1.7f).Move(0, 9.1f, 3.6f) +
           (Tube({{0, 8.4, 4}, {0, 7.8, 6}, {0, 6.4, 7.8}}, {0.42f, 0.12f}, 6) + leg.Mirrored()).Paint(Counter, Gloss::Plastic);
}

void BuildKiwi(Node& root) {
    const Gag gag(root);
    // The script walks the first child along the world's z, to 18 short of the dish: the bird is that far ahead of it.
    Node& walker = (gag.effect._moveableObject = root.AddChild("Nest"))->AddChild("Walker");
    // The hops fade out between 2 and 2.5 s, so the bird comes to rest on the ground instead of
    // stopping in mid-air. It then turns its head and body by 38 degrees and squashes down,
    // reaching the lowest point at 3.5 s, when the hearts begin.
    Play(AddModel(walker, "Kiwi", KiwiBird, {0, 0.4, 18}),
         Scene()
             .Move("", [](float t) { return Hop(1.2f, 0.22f).Evaluate(t) * (1 - Math::SmoothStep(2, 2.5f, t)); })
             .Turn("", {{2.4, {}}, {2.9, {0, 38, 0}, Ease::OutBack}})
             .Squash("", {{3, 1}, {3.5, 0.85f}, {4.2, 1, Ease::OutElastic}}));
    Later(3.5f, Effects::Hearts(gag.stage.AddChild("Hearts", {0, 9, 2}), 5));
}

Shape Unicorn() {
    Clay pony = Clay().Paint(White, Gloss::Plastic).Blend(0.7f).Egg({0, 4.6, 0}, {2, 2, 3}).Limb({0, 5.2, 1.8}, {0, 8, 2.8}, 1.4f, 1.2f).Ball({0, 9, 3.2}, 2);
    pony.Paint(Color::Hex(0xFFD3E2)).Egg({0, 8.2, 5}, {1.35, 1.2, 1.3}).Paint(White).Blend(0.3f).Mirror().Limb({1, 10.4, 2.6}, {1.4, 11.7, 2.3}, 0.55f, 0.2f);
    pony.Limb({1.1, 4, 1.7}, {1.2, 0.8, 2.1}, 0.8f, 0.7f).Limb({1.1, 4, -1.7}, {1.2, 0.8, -2.1}, 0.9f, 0.7f);
    // The legs end at y = 0.8, so painting everything below 1 in gold gives the hooves without
    // separate parts.
    Shape unicorn = pony.Mesh(1100).PaintIn(Below(1), Gold, Gloss::Metal) + BeadEyes(0.42f, 2.7f).Move(0, 9.5f, 4.45f) +
                    Cone(0.6f, 3.6f, 8).Paint(Gold, Gloss::Metal).Stripes(Vec3::Up, 0.7f, 0.2f, Orange).Aim({0, 1, 0.45}).Move(0, 12.2f, 4.5f);
    for (size_t i = 0; i < RainbowColors.size(); ++i) {
        // The square root makes the steps backwards shrink: z is 2.4, then about 1.2, then 0.7.
        // The tufts thus drop off the head quickly and then run down the neck.
        const Shape mane = Sphere(0.95f, 7).Move(0, 11 - 0.95f * i, 2.4f - 1.9f * std::sqrt(i * 0.4f));
        const Shape tail = Tube({{0, 5.6, -2.6}, {0, 6.8 - 0.4 * i, -4.4}, {0, 4.6 - 0.45 * i, -6.2 + 0.35 * i}}, {0.3f, 0.5f, 0.2f}, 5, 2);
        unicorn += (mane + tail).Paint(RainbowColors[i], Gloss::Plastic);
    }
    return unicorn;
}

void BuildUnicorn(Node& root) {
    const Gag gag(root);
    // The leap moves this node, while tilting and hopping act on the Unicorn node inside it, so
    // neither disturbs the other.
    Node& runner = gag.stage.AddChild("Runner", {-6.5, 0, -4});
    Node& pony = AddModel(runner, "Unicorn", Unicorn).SetLocalEuler({0, -90, 0});
    Effects::Sparkles(pony.AddChild("Sparkles", {0, 10, 3}), 5);
    // Share runs from 0 to 1 between 0.2 and 1.8 s. Halfway, at 1 s, the runner is at x = 12 and
    // at its peak of 15; at the end both offsets are 0, which is its resting place.
    const auto leap = [](float t) {
        const float share = Math::InverseLerp(0.2f, 1.8f, t);
        return Vec3{24 * (1 - share), 15 * std::sin(share * Math::Pi), 0};
    };
    // The pony rises nose up, comes down nose first and then turns round. Hopping starts at 2.2 s,
    // which is four hops of 0.55 s, so the hop's own clock is at ground level then and the pony
    // does not jerk upwards.
    Play(runner, Scene()
                     .Move("", leap)
                     .Turn("Unicorn", {{0.2, {-35, 0, 0}}, {1.7, {25, 0, 0}}, {2.2, {0, 135, 0}}})
                     .Move("Unicorn", [](float t) { return t > 2.2f ? Hop(1.2f, 0.55f).Evaluate(t) : Vec3::Zero; }));
    // The arc swings up from below over the same 0.2 to 1.8 s as the leap, and evenly, as the
    // leap's share does. Keep these times equal, along with the burst at the landing.
    Play(AddModel(gag.stage, "Rainbow", [] { return Rainbow(19, 0.8f); }, {7, -1, -19}, Materials::Glowing()),
         Scene().Turn("", {{0.2, {0, 0, -180}}, {1.8, {}, Ease::Linear}}));
    Later(1.8f, Effects::StarBurst(gag.stage.AddChild("Landing", {-6.5, 2, -1}), 7, Pink));
}

Shape BearBody() {
    Clay bear = Clay().Paint(BearFur, Gloss::Cloth).Blend(2).Egg({0, 16, 0}, {10, 14, 6}).Egg({0, 33, 1.5}, {7.4, 6.4, 6});
    bear.Blend(0.5f).Paint(Counter, Gloss::Cloth).Egg({0, 31.2, 6.4}, {3.2, 2.5, 2.4}).Mirror().Paint(BearFur, Gloss::Cloth).Egg({5.6, 38.6, 1}, {2.4, 2.4, 1.4});
    const Shape face = Ellipsoid({1.3, 0.9, 0.8}, 8).Move(0, 32.3f, 8.5f).Paint(Ink, Gloss::Liquid) + Eyes(1.1f, 5.4f).Move(0, 35, 6.5f) +
                       Smile(3).Move(0, 30.4f, 8.55f) + Ellipsoid({0.9, 1.1, 0.4}, 7).Move(0.8f, 29.4f, 8.3f).Paint(Pink, Gloss::Liquid);
    return bear.Mesh(1400) + face + Ellipsoid({1.3, 1.3, 0.5}, 8).Move(5.6f, 38.6f, 2.1f).Mirrored().Paint(Counter);
}

// The arm is modelled from the shoulder at the origin, so turning its node swings it from there.
// BuildRaspberry mirrors this one model for the left side.
Shape BearArm() {
    return Clay().Paint(BearFur, Gloss::Cloth).Blend(1).Strand({{}, {2.5, -1, 6}, {0, -1, 11}}, 2.8f, 2.4f).Mesh(260) +
           Cone(0.45f, 1.6f, 5).Aim({-0.5, 0, 1}).Row(3, {0, 1.2, 0}).Move(-1.2f, -1, 13.4f).Paint(Cream);
}

void BuildRaspberry(Node& root) {
    const Gag gag(root);
    auto& reaction = *(gag.effect._bearReaction = root.Add<BearReaction>());
    Node& den = *(gag.effect._moveableObject = root.AddChild("Den", {}, FacingCamera));
    Node& bear = AddModel(den, "Bear", BearBody, {0, 0, -11});
    // The names "Right" and "Left" are the ones the "eat" clip looks up, so rename them in both
    // places. For a mirrored pose the left arm has the same x angle and the opposite y and z
    // angles.
    AddModel(bear, "Right", BearArm, {8, 22, 1}).SetLocalEuler({-65, 20, 0});
    AddModel(bear, "Left", [] { return BearArm().Scale(-1, 1, 1); }, {-8, 22, 1}).SetLocalEuler({-65, -20, 0});
    // As a child of the bear, the grip follows it when it rises and when it sinks away.
    reaction._gripTransform = bear.AddChild("Grip");

    // The bear comes up from 44 below, pauses at -12 from 1 to 1.8 s as if peeping, and is fully
    // up at 2.8 s.
    const auto sneak = Scene("sneak").Move("", {{0, {0, -44, 0}}, {1, {0, -12, 0}}, {1.8, {0, -12, 0}}, {2.8, {}}}).Turn("", Oscillate(Vec3{0, 0, 3}, 1.5f));
    // The arms close by 0.8 s, before the body starts to move at 1 s. The bear then lifts a little
    // and drops to 46 below, slightly deeper than where it came from.
    const auto eat = Scene("eat")
                         .Turn("Right", {{0.1, {}}, {0.8, {88, -18, -30}, Ease::InBack}})
                         .Turn("Left", {{0.1, {}}, {0.8, {88, 18, 30}, Ease::InBack}})
                         .Move("", {{1, {}}, {1.4, {0, 4, -1}}, {2.3, {0, -46, -1}, Ease::InBack}});
    reaction._animator = OnTrigger(bear, eat, sneak);
}

}  // namespace

void RegisterAnimalGags() {
    Resources::RegisterTemplate("DishEffects/Chuchala", BuildChuchala);
    Resources::RegisterTemplate("DishEffects/Meat", BuildMeat);
    Resources::RegisterTemplate("DishEffects/Whiskas", BuildWhiskas);
    Resources::RegisterTemplate("DishEffects/Kiwi", BuildKiwi);
    Resources::RegisterTemplate("DishEffects/Unicorn", BuildUnicorn);
    Resources::RegisterTemplate("DishEffects/Raspberry", BuildRaspberry);
    Resources::RegisterTemplate("Reactions/Crow", BuildCrow);
    Resources::RegisterTemplate("Reactions/Drumstick", [](Node& root) { SetModel(root, Drumstick); });
}
