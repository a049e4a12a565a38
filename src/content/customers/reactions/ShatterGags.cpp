// Things that freeze and things that break.

#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/customers/reactions/gags/AmongusReaction.h"
#include "game/customers/reactions/gags/MimeReaction.h"
#include "game/customers/reactions/props/IceCostume.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

constexpr Color Frost = Color::Hex(0xBDEBFF), Jelly = Color::Hex(0x6FE06A);
/// The force of one step that gives a body of unit mass a speed of one.
constexpr float UnitKick = Time::StepsPerSecond;

Shape Snowman() {
    const Shape snow = (Sphere(2.6f).Move(0, 2.2f, 0) + Sphere(1.9f).Move(0, 5.8f, 0)).Paint(White, Gloss::Cloth);
    const Shape hat = (Cylinder(1.9f, 0.25f, 0.1f, 12) + Cylinder(1.2f, 1.8f, 0.2f, 12).Move(0, 0.9f, 0)).Turn(0, 0, 10).Move(-0.2f, 7.4f, 0).Paint(Indigo);
    return snow + hat + Torus(1.5f, 0.45f, 12, 6).Move(0, 4.4f, 0).Paint(Red) + Cone(0.35f, 1.6f, 6).Aim(Vec3::Forward).Move(0, 5.8f, 2.5f).Paint(Orange) +
           BeadEyes(0.24f, 1.2f).Move(0, 6.4f, 1.65f) + Sphere(0.25f, 5).Row(2, {0, 1, 0}).Move(0, 2.6f, 2.5f).Paint(Ink) +
           Capsule({2, 3, 0}, {3.8, 5, 0}, 0.14f, 4).Mirrored().Paint(Brown);
}

void BuildIce(Node& root) {
    Gag gag(root);
    gag.GrowIn();
    Play(AddModel(gag.stage, "Snowman", Snowman, {8.5, 0, -2}), Scene().Turn("", Oscillate(Vec3{0, 10, 4}, 1.4f)));
    // Three bars crossing at their middles make the six arms.
    const auto flake = [] { return (Box({0.2, 0.1, 1.9}, 0.04f, 1).Ring(3) + Cylinder(0.4f, 0.12f, 0, 6)).Turn(90, 0, 0); };
    ParticleSystem& snow = Shower(gag.stage.AddChild("Snow", {0, 31, -7}), SharedMesh(flake), 9);
    snow.shape = ParticleShape::Box({28, 2, 14});
    // Without gravity the flakes sink at a steady 9, which over 3.4 seconds is 30.6, so they
    // vanish just above the floor, having started 31 up.
    snow.startVelocity = {0, -9, 0};
    snow.startLifetime = 3.4;
    snow.gravity = 0;
    snow.sway = 1;
}

void BuildIceBlock(Node& root) {
    constexpr float Height = 31;
    auto& ice = root.Add<IceCostume>();
    const MaterialPtr glass = Material::Custom("cut_height", Frost.WithAlpha(0.55f), Gloss::Liquid);
    glass->blend = BlendMode::Transparent;
    const auto block = [] {
        // Cones turned point down: five of them, 2.8 apart, spread from -5.6 to 5.6 near the top.
        // At 7.6 they hang just in front of the face, which lies at 7.
        const Shape icicles = Cone(0.7f, 3.5f, 5).Turn(180, 0, 0).Row(5, {2.8, 0, 0}).Move(0, Height - 3, 7.6f);
        // The order counts. Refine gives the box enough points for Lumpy to move, and OnFloor
        // comes after the lumps so that the finished block still rests on zero.
        return (Box({15, Height, 14}, 1.6f, 1).Refine(7).Lumpy(0.6f, 5).OnFloor() + icicles).Faceted().Glossy(Gloss::Liquid);
    };
    // Only the ice hangs on this node, so when it tips over, the cut plane and the top point stay
    // where they are.
    Node& tipper = root.AddChild("Tipper");
    ice._iceBody = AddModel(tipper, "Ice", block, {}, glass);
    ice._cutPlane = root.AddChild("CutPlane", {0, 10, 0});
    ice._topPoint = root.AddChild("Top", {0, Height + 1, 0});
    ice._speedOfIce = 0.9f;
    ice._curveIce = Ease::InOutSine;
    ice._blueSkinColor = Color::Hex(0x8CC8FF);
    ice.freezingEffect = "Reactions/Freezing";
    // Waits for the "drop" trigger, then rocks by 5, 7 and 9 degrees to alternate sides before it
    // falls flat at 2 seconds.
    ice._animator = OnTrigger(tipper, Scene("drop").Turn("", {{0, {}}, {0.3, {0, 0, -5}}, {0.7, {0, 0, 7}}, {1.1, {0, 0, -9}}, {2, {0, 0, 90}, Ease::InCubic}}));
}

/// Stands on y = 0.
Shape JellySpaceman() {
    Clay jelly = Clay().Paint(Jelly, Gloss::Liquid).Blend(1.5f).Egg({0, 14, 0}, {5, 6, 4}).Egg({0, 22.5, 0}, {5.2, 4.6, 4.4}).Blend(0.5f).Mirror();
    // These calls alter the clay in place, so their result isn't kept. Arm and antenna are given
    // for one side only, which is why Mirror comes before them.
    jelly.Strand({{4, 16, 0}, {7, 16.5, 1}, {8.5, 20, 1.5}}, 1.3f, 1.1f).Limb({1.8, 26, 0}, {3.2, 30, 0}, 0.5f, 0.4f).Paint(Gold, Gloss::Liquid).Ball({3.3, 30.4, 0}, 1);
    const Shape eye = Ellipsoid({2.3, 2.3, 1.3}).Paint(White, Gloss::Liquid) + BeadEyes(1.1f, 0).Move(0, 0, 0.9f);
    const Shape suit = Torus(4.1f, 0.9f).Move(0, 18.4f, 0).Paint(Steel, Gloss::Metal) + Box({4.4, 2.8, 1}, 0.4f).Move(0, 15.2f, 3.7f).Paint(White) +
                       Sphere(0.5f, 6).Row(3, {1.25, 0, 0}).Move(0, 15.2f, 4.2f).Paint(Red, Gloss::Liquid);
    return jelly.Mesh(1300) + eye.Move(0, 23.6f, 3.7f) + Smile(3).Move(0, 20.3f, 3.9f) + suit;
}

void BuildAmongus(Node& root) {
    constexpr int Pieces = 7;
    constexpr float Wedge = 360.f / Pieces;
    constexpr Vec3 Middle{0, 19, 0};
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._amongusReaction = root.Add<AmongusReaction>());
    Node& spot = gag.stage.AddChild("Spot", Gag::Feet);
    Effects::Poof(spot.AddChild("Poof", Middle + Vec3{0, 0, 5}), 10, Jelly);
    Later(2, Effects::Splash(spot.AddChild("Splat", Middle), 16, Jelly));

    Node& whole = Hidden(spot.AddChild("Spaceman"));
    AddModel(whole, "Body", JellySpaceman);
    // The body springs into shape during the first second and is switched off right after it, at
    // 1.02, to leave its place to the shards.
    reaction._animator = Animator::AddTo(whole, Scene().Squash("Body", {{0, 0.7f}, {1, 1, Ease::OutElastic}}).Active("Body", {{0, true}, {1.02, false}}));

    reaction._shardTransform = Hidden(spot.AddChild("Shards"));
    for (int i = 0; i < Pieces; ++i) {
        // Half a wedge further than the edge, so this points along the middle of the piece: for
        // the first of seven, 25.7 degrees.
        const Vec3 outwards{Vec2::Polar(Wedge * (i + 0.5f)), 0};
        const Vec3 centre = Middle + outwards * 3;
        const auto piece = [=] {
            // Both directions point into the wedge, at right angles to its edges. For i = 0 the
            // edges lie at 0 and 51.4 degrees and the directions at 90 and -38.6; a point at 25.7
            // is on the inner side of both and is kept. This works because a wedge is narrower
            // than 180 degrees.
            const Vec3 fromEdge{Vec2::Polar(Wedge * i + 90), 0}, toEdge{Vec2::Polar(Wedge * (i + 1) - 90), 0};
            // The cuts leave the pieces open, so their inside must be drawn too. Moving by -centre
            // undoes the shard's own position, so the piece sits in its old place but turns about
            // its own middle.
            return JellySpaceman().Keep(Beyond(Middle, fromEdge)).Keep(Beyond(Middle, toEdge)).TwoSided().Move(-centre);
        };
        Node& shard = reaction._shardTransform->AddChild("Shard", centre);
        // Kinematic bodies ignore forces, so the shards hold together until the reaction lets them
        // go.
        shard.Add<Rigidbody>().SetKinematic(true);
        // The push builds up over the first second; after that the piece trembles between 0.25 and
        // 0.75 outwards and so doesn't move into its neighbours. Adding i keeps the pieces from
        // shaking in step.
        const auto strain = [=](float t) { return outwards * Math::Min(t, 1) * (0.5f + 0.25f * std::sin(t * 50 + i)); };
        // Animates the child, not the shard, so that the animation and the physics don't both move
        // the same node.
        Play(AddModel(shard, "Piece", piece), Scene().Move("", strain).Grow("", {{2.2, 1}, {2.8, 0}}));
    }
    // Slightly below and behind the middle, so the blast also throws the shards a little upwards
    // and to the front.
    reaction._explosionCenter = spot.AddChild("Centre", Middle + Vec3{0, -0.8, -0.6});
    reaction._shardForce = 16 * UnitKick;
}

/// A piece of the picture, with its corners in the viewport's coordinates.
void AddPane(MimeReaction& reaction, std::array<Vec2, 4> corners) {
    constexpr float Distance = 14;
    // The height the camera sees at this distance. Panes of this size fill the view exactly, so
    // the unbroken picture looks like the scene itself.
    const float height = 2 * Distance * std::tan(Gag::FieldOfView / 2 * Math::DegToRad);
    const Vec2 size{height * Screen::Aspect, height};
    const Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    const auto pane = [=](float grow) {
        Outline outline;
        for (const Vec2 corner : corners) outline.push_back((corner - centre) * size * grow);
        // Dividing by the size and adding the centre undoes the sum above and gives back the
        // viewport's coordinates. In a frame 10 wide, with the centre at 0.5, a corner at 0.7 lies
        // at x = 2, and 2 / 10 + 0.5 is 0.7 again. The pane thus shows just its own patch of the
        // picture. It spins, so the back is drawn as well.
        return Flat(outline).Turn(-90, 0, 0).PlanarUv(Vec3::Right / size.x, Vec3::Up / size.y, centre).TwoSided();
    };
    Node& shard = reaction._mainQuad->AddChild("Pane", {(centre - Vec2::Half) * size, Distance});
    shard.Add<Rigidbody>().SetKinematic(true);
    Node& glass = shard.AddChild("Glass");
    // The picture is cut to 95 per cent and the frosted sheet of full size lies 0.04 behind it, so
    // a thin bright rim shows. Only the picture goes into the list, not the rim.
    reaction._quads.emplace_back(SetModel(glass, [=] { return pane(0.95f); }, Material::Unlit()));
    AddModel(glass, "Edge", [=] { return pane(1).Paint(Frost); }, {0, 0, 0.04}, Material::Unlit());
    for (Renderer* part : shard.GetAllInChildren<Renderer>()) part->castShadows = false;
    // The further a pane is from the middle of the view, the faster it turns: at (0.9, 0.5) it
    // makes 48 degrees a second about the upright axis. The spin is on the child and leaves the
    // shard to the physics.
    Play(glass, Scene().Turn("", Spin(Vec3{centre.y - 0.5, 0.5 - centre.x, std::sin(centre.x * 40) * 0.3} * 120)).Active("", {{0, true}, {3, false}}));
}

void BuildMime(Node& root) {
    constexpr int Cracks = 9;
    constexpr Vec2 Impact{0.5, 0.55};
    const Gag gag(root);
    auto& reaction = *(gag.effect._mimeReaction = root.Add<MimeReaction>());
    reaction.snapshotCamera = root.AddChild("Snapshot").Add<Camera>();
    // The panes are children of the camera, so they keep their place in its view.
    reaction._mainQuad = reaction.snapshotCamera->Self().AddChild("Panes");
    const auto crack = [=](int index, float reach) {
        // The sine shifts the cracks by up to 9 degrees. It takes index % Cracks so that crack 9
        // gets the shift of crack 0 and, a full turn on, meets it exactly; otherwise the ring
        // wouldn't close. Scaling y by the aspect makes the pattern round on the screen.
        const Vec2 point = Impact + Vec2::Polar(360.f * index / Cracks + 9 * std::sin(index % Cracks * 2.1f), reach) * Vec2{1, Screen::Aspect};
        // Points beyond the view are pulled back to its border.
        return Vec2::Max(Vec2::Zero, Vec2::Min(point, Vec2::One));
    };
    for (int i = 0; i < Cracks; ++i) {
        // An inner and an outer ring that meet at 0.33, so 18 panes in all. The inner one begins
        // at 0.01 and not at zero, so its panes keep four separate corners.
        for (const auto& [near, far] : {std::pair{0.01f, 0.33f}, std::pair{0.33f, 1.1f}}) {
            // The corners go round the pane in order; any other order would make the outline cross
            // itself.
            AddPane(reaction, {crack(i, near), crack(i, far), crack(i + 1, far), crack(i + 1, near)});
        }
    }
    // At 16 this lies behind the panes, which hang at 14, so the blast drives them towards the
    // camera.
    reaction._explosionCenter = reaction.snapshotCamera->Self().AddChild("Centre", {0, 0, 16});
    reaction._shardForce = 2.5f * UnitKick;
    reaction._boostGravity = 0.5f;

    // Glints where the mime's hands find the pane.
    for (const Vec3 touch : {Vec3{-4.6, 6.5, 1.5}, Vec3{7, 8.5, 2}, Vec3{-7, 8.5, 2.6}, Vec3{4.6, 6.5, 3.3}}) {
        // The third number of a touch is no position but the second at which it happens, used by
        // Later below. The ring's real depth is the -3.
        ParticleSystem& ripple = Effects::Burst(gag.stage.AddChild("Touch", touch.WithZ(-3)), ParticleSprite::Ring, 1);
        ripple.startSize = 7;
        ripple.startLifetime = 0.6;
        ripple.sizeOverLife = Ease::OutQuad;
        ripple.colorOverLife = Effects::Fade(0.1f, 0.4f);
        Later(touch.z, ripple);
    }
}

}  // namespace

// "Reactions/IceBlock" is the name AddReactions gives to a person, and "Reactions/Freezing" the
// one BuildIceBlock gives to its costume, so these strings must stay the same on both sides.
void RegisterShatterGags() {
    Resources::RegisterTemplate("DishEffects/Ice", BuildIce);
    Resources::RegisterTemplate("DishEffects/Amongus", BuildAmongus);
    Resources::RegisterTemplate("DishEffects/Mime", BuildMime);
    Resources::RegisterTemplate("Reactions/IceBlock", BuildIceBlock);
    Resources::RegisterTemplate("Reactions/Freezing", [](Node& root) {
        Effects::Sparkles(root, 10, Frost).rate = 70;
    });
}
