// Experts at work: a potion that blows up, and a fire extinguisher that runs wild.

#include "content/customers/people/Cast.h"
#include "content/customers/people/Figure.h"
#include "content/customers/people/Hair.h"
#include "content/customers/people/Hats.h"
#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/customers/reactions/acted/AlchemistReaction.h"
#include "game/customers/reactions/acted/FiremanReaction.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

// Shared by the singed hair and beard and by the scorch mark, so that all the burnt things match.
constexpr Color Soot = Color::Hex(0x5A4A52);

// The profile is radius against height, from the rounded bottom at -1 to the lip at 4. The potion
// is no separate shape: the part of the glass below 1.3 is simply painted in its colour.
Shape Flask(Color potion) {
    const Shape glass = Lathe(Smooth({{0, -1}, {1.5, -0.6}, {1.8, 0.8}, {0.6, 2.4}, {0.55, 3.6}, {0.85, 4}}), 14);
    return glass.Paint(Color::Hex(0xD8F2FF), Gloss::Liquid).PaintIn(Below(1.3f), potion);
}

/// A flask, and the node of its hidden stream.
std::pair<Node&, Node&> AddFlask(Node& root, Color potion) {
    Node& hold = root.AddChild("Flask");
    AddModel(hold, "Glass", [potion] { return Flask(potion); }, {0, 0, 1.4}, Materials::Glowing());
    // Height 4 is the flask's lip and 1.4 the offset of the glass, so the stream leaves from the
    // rim. If the profile in Flask changes, this place has to follow.
    Node& mouth = Hidden(hold.AddChild("Stream", {0, 4, 1.4}));
    ParticleSystem& stream = Effects::Stream(mouth, ParticleSprite::Drop, 45, potion);
    // In world space, drops that have left the flask keep to their own path while the flask tilts
    // or moves on.
    stream.space = ParticleSpace::World;
    stream.facing = ParticleFacing::Stretched;
    stream.startVelocity = {0, 1, 5};
    stream.startSize = {0.9, 1.3};
    // Lifetime and gravity together decide how far a drop falls before it vanishes, so tune them
    // as a pair.
    stream.startLifetime = 0.55;
    stream.gravity = 40;
    return {hold, mouth};
}

// Works on a local copy, so the alchemist in the cast keeps his own look. The headwear is
// replaced, not added to: what he wore gives way to hair, tufts and a beard of soot.
Look Singed() {
    Look look = Cast::Named("Alchemist").look;
    look.skin = Color::Hex(0xDCC6BE);
    look.top = look.bottom = Purple.Darker(0.45f);
    look.headwear = [] { return Hair::Spiky(Soot) + Hair::Tufts(Soot, 2.4f) + Hair::Beard(Soot); };
    return look;
}

Shape SweatDrop() {
    return Lathe(Smooth({{0, -1}, {0.9, -0.3}, {0.5, 0.8}, {0, 1.8}}), 10).Paint(Sky, Gloss::Liquid);
}

void BuildAlchemist(Node& root) {
    // The moment of the blast, in seconds: brewing and fizzing end on it, smoke and scorch begin
    // with it. The reaction component isn't given this number, so its own timing has to be kept in
    // step by hand.
    constexpr float Bang = 5.1f;
    const Gag gag(root);
    auto& reaction = *(gag.effect._alchemistReaction = root.Add<AlchemistReaction>());
    // The pair holds references, so these names are the nodes themselves and not copies.
    const auto [leftFlask, leftStream] = AddFlask(root, Color::Hex(0xE05CFF));
    const auto [rightFlask, rightStream] = AddFlask(root, Color::Hex(0x5CF07A));
    reaction._leftFlask = leftFlask;
    reaction._leftLiquid = leftStream;
    reaction._rightFlask = rightFlask;
    reaction._rightLiquid = rightStream;
    // Beside his eye as he bends over the dish, once the flasks are empty; from there it goes with his head.
    constexpr Vec3 Brow{3.3, 9.4, -4.5};
    reaction._drop = AddModel(gag.stage, "Sweat", SweatDrop, Brow);
    // Looked up by name: it has to match the template registered at the end of this file, and the
    // compiler won't notice a mismatch.
    reaction._explosionFx = "Reactions/PotionBlast";
    reaction._explodedFaceMesh = BodyMesh(Singed());

    // The bubbles run from 1 to 5.1 and the sparks join them at 3, so the brew grows wilder for
    // its last 2.1 seconds.
    During(1, Bang, Effects::Bubbles(gag.stage.AddChild("Brewing", {0, 2, 0}), 4.5f, Avocado));
    During(3, Bang, Effects::Sparks(gag.stage.AddChild("Fizzing", {0, 2, 0}), 5, Pink));
    During(Bang, Bang + 4, Effects::Smoke(gag.stage.AddChild("Smouldering", Gag::Head + Vec3{0, 5, 0}), 2.6f));
    Play(AddModel(gag.stage, "Scorch", [] { return Slab(Star(9, 6, 3.2f), 0.1f).Paint(Soot, 0); }), Appear(Bang));
}

Shape Extinguisher() {
    // The tank is 7 tall, from -4.1 to 2.9, counting the capsule's round ends. The stripes are
    // spaced 20 apart, so only one band falls on it.
    const Shape tank = Capsule({0, -2.6, 0}, {0, 1.4, 0}, 1.5f, 12)
                           .Paint(Red, Gloss::Ceramic)
                           .Stripes(Vec3::Up, 20, 1.5f, Cream, -0.4f);
    const Shape horn = Lathe({{0.3, 0}, {1, 2.6}, {0, 2.4}}, 10).Aim(Vec3::Forward).Move(0, 3.4f, 0.4f) +
                       Box({0.5, 0.35, 2.4}, 0.15f).Turn(15, 0, 0).Move(0, 4, -0.8f);
    return tank + horn.Paint(Charcoal, Gloss::Plastic) +
           Cylinder(0.5f, 1.2f, 0.1f, 8).Move(0, 3.2f, 0).Paint(Gold, Gloss::Metal);
}

/// Leaves blobs of foam behind wherever its node goes.
Node& AddFoamTrail(Node& node, float size) {
    ParticleSystem& trail = Effects::Stream(node, ParticleSprite::Puff, 8, White);
    trail.space = ParticleSpace::World;
    // Comes on top of the steady rate: a node that travels 10 units leaves about 3 more puffs,
    // which keeps a fast sweep from showing gaps.
    trail.rateOverDistance = 0.3f;
    trail.shape = ParticleShape::Sphere(size / 3);
    trail.startSize = {size * 0.7, size};
    trail.startLifetime = 6;
    // A blob swells to full size in the first 3 per cent of its life, 0.18 of 6 seconds, and then
    // stays that size until it goes.
    trail.sizeOverLife = Curve::Linear({{0, 0}, {0.03, 1}, {1, 1}});
    return node;
}

void AddFoam(FiremanReaction& reaction, const Gag& gag) {
    const auto heap = [] { return Cloud(4.6f, Color::Hex(0xF2FAFF)); };
    Node& root = gag.effect.Self();
    // The script's distances are those of a far larger room; these two parents bring them to the size of ours.
    Node& backWall = root.AddChild("BackWall", {-15, 30, 0}).SetLocalScale(0.7f);
    Node& sideWalls = root.AddChild("SideWalls", {30, 20, 0}).SetLocalScale(0.24f);
    // The flood has to stay last, because the loop below hangs its foam on back().
    reaction._wallEffects = {AddFoamTrail(backWall.AddChild("Foam"), 10), AddFoamTrail(sideWalls.AddChild("Foam"), 26),
                             Play(AddModel(gag.stage, "Heap", heap, {9, 1, 0}), Appear()),
                             Play(AddModel(gag.stage, "Heap", heap, {-9, 1, 2}), Appear()),
                             root.AddChild("Flood", {0, -14, 0}, FacingCamera)};
    // The four clouds are children of the flood, which starts 14 below the root, so moving that
    // one node raises them all together.
    for (const Vec3 place : {Vec3{0, 3, 13}, Vec3{-6, 6, 3}, Vec3{6, 7, 3}, Vec3{0, 12, -3}}) {
        AddModel(*reaction._wallEffects.back(), "Foam", heap, place).SetLocalScale(2.6f);
    }
}

void BuildFireman(Node& root) {
    constexpr float Spray = 2.4f, Gone = 8.6f;
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._firemanReaction = root.Add<FiremanReaction>());
    reaction._fireExtinguisher = AddModel(root, "Extinguisher", Extinguisher);
    // The horn is 2.6 long and begins 0.4 ahead of the tank's axis at height 3.4, so its rim lies
    // at z = 3, and the jet repeats those numbers. The turn of 90 about x swings the upward
    // direction round to forward.
    ParticleSystem& jet = Effects::Stream(reaction._fireExtinguisher->AddChild("Jet", {0, 3.4, 3}, {90, 0, 0}),
                                          ParticleSprite::Puff, 45, White);
    jet.space = ParticleSpace::World;
    jet.shape = ParticleShape::Cone(9);
    // With a life of 0.6 seconds, these speeds carry the puffs 13 to 17 units from the horn.
    jet.startSpeed = {22, 28};
    jet.startSize = {3.5, 5};
    jet.startLifetime = 0.6;
    jet.sizeOverLife = {{0, 0.2}, {0.8, 1}, {1, 0}};
    Later(Spray, jet);
    AddFoam(reaction, gag);

    During(0, 5.5f, Effects::Fire(gag.stage.AddChild("Flambe", {0, 2, 0}), 2.6f));
    // The puff goes off at 8.5, a moment before the remains appear at 8.6, so that it covers the
    // change.
    Later(Gone - 0.1f, Effects::Poof(gag.stage.AddChild("Collapse", {0, 8, 0}), 15));
    const auto remains = [] {
        return Cloud(6).Scale(1, 0.5f, 1) + Hats::FireHelmet().Scale(0.8f).Turn(0, 0, 12).Move(0, 1, 0);
    };
    Play(AddModel(gag.stage, "Remains", remains, {0, 1, -1}), Appear(Gone));
}

}  // namespace

// The two "DishEffects/" names are repeated in the GuestReactions table, and
// "Reactions/PotionBlast" in BuildAlchemist. Rename them in both places.
void RegisterMishapGags() {
    Resources::RegisterTemplate("DishEffects/Alchemist", BuildAlchemist);
    Resources::RegisterTemplate("DishEffects/Fireman", BuildFireman);
    Resources::RegisterTemplate("Reactions/PotionBlast", [](Node& root) {
        Effects::Explosion(root, 11);
        Effects::Poof(root.AddChild("Cloud", {-2, 9, 0}), 12, Purple.Lighter(0.3f));
    });
}
