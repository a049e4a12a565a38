// Showing off: a slam dunk, and walking away from an explosion.

#include "content/customers/people/Hats.h"
#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/customers/reactions/acted/GasReaction.h"
#include "game/customers/reactions/scenes/SneakerReaction.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

Shape Basketball() {
    // The tube of the seam reaches 2.28 + 0.09 = 2.37, just proud of the ball's 2.3. Three upright
    // copies, as full circles, cross each other every 60 degrees, and the flat one goes round the
    // middle.
    const Shape seam = Torus(2.28f, 0.09f, 18, 4).Paint(Ink);
    return Sphere(2.3f, 14).Paint(Color::Hex(0xF07A28), Gloss::Plastic) + seam + seam.Turn(90, 0, 0).Ring(3);
}

/// The ring hangs over the origin, and the post stands along -x.
Shape Hoop() {
    // Each strand slants from the ring down to a narrower circle. Its mirror image slants the
    // other way, so five pairs cross into a mesh.
    const Shape net = Capsule({2.9, 8, 0}, {1.6, 5, 1}, 0.08f, 4).Mirrored().Ring(5).Paint(White);
    // Each box is a little thicker than the one before. The white one covers all but a 0.4 border
    // of the red one, which leaves the painted frame.
    const Shape board = Box({0.5, 6.5, 9}, 0.24f).Move(-3.4f, 10.5f, 0).Paint(White, Gloss::Ceramic) +
                        Box({0.6, 2.8, 3.8}, 0.2f).Move(-3.35f, 9.8f, 0).Paint(Red) +
                        Box({0.7, 2, 3}, 0.2f).Move(-3.35f, 9.8f, 0).Paint(White);
    const Shape post =
        Tube({{-8, 0, 0}, {-8, 7, 0}, {-3.8, 10, 0}}, 0.45f) + Cylinder(1.7f, 0.8f, 0.3f).Move(-8, 0.4f, 0);
    return Torus(2.9f, 0.25f).Move(0, 8, 0).Paint(Red, Gloss::Metal) + net + board + post.Paint(Blue, Gloss::Plastic);
}

void BuildSneaker(Node& root) {
    constexpr Vec3 RootFromDish = CustomerFromDish + Vec3{-18, 2.5, -12};
    const Gag gag(root, RootFromDish);
    auto& reaction = *(gag.effect._sneakerReaction = root.Add<SneakerReaction>());
    Play(AddModel(gag.stage, "Hoop", Hoop).SetLocalEuler({0, -22, 0}),
         Appear().Grow("", {{4.4, 1}, {4.8, 0, Ease::InBack}}));

    // The reaction gets the outer node, while the bouncing and spinning happen on its child, so
    // moving the ball doesn't fight with the animation.
    Node& ball = *(reaction._ball = gag.stage.AddChild("Ball", {6, 2, -15}));
    AddModel(ball, "Leather", Basketball);
    AnimatorController bounce;
    bounce.Add(Scene("held")).To("balling").If("balling");
    // The hop is lowered by 5, so the ball strikes the ground well below its node.
    bounce.Add(Scene("balling")
                   .Move("Leather", [](float t) { return Hop(6, 0.45f).Evaluate(t) - Vec3{0, 5, 0}; })
                   .Turn("Leather", Spin({200, 0, 90})));
    Animator::AddTo(ball, std::move(bounce));

    // Must match the template name registered at the end of RegisterStuntGags, as must
    // _bigExplosion in BuildGas.
    reaction.hitEffect = "Reactions/Dunk";
    reaction._tableCollider = root.AddChild("Table");
    reaction._tableCollider->Add<Collider>().SetBox({16, 2, 16});
    reaction._defaultEye = root.AddChild("DefaultEye").Add<Camera>();
    // LookAt is given a world position, so the target, known relative to the stage, is converted
    // first.
    reaction._eye =
        gag.stage.AddChild("CourtsideEye", {20, 9, 24}).LookAt(gag.stage.TransformPoint({0, 11, -4})).Add<Camera>();
}

Shape Lighter() {
    return Box({2, 2.6, 1}, 0.3f).Paint(Gold, Gloss::Metal) +
           Box({1, 0.9, 0.7}, 0.15f).Move(0, 1.6f, 0).Paint(Steel, Gloss::Metal);
}

Shape Fireworks() {
    const Shape rocket = Cylinder(0.8f, 4, 0.1f, 10).Paint(White).Stripes({0.4, 0.9, 0}, 1.3f, 0.65f, Red) +
                         Cone(1.1f, 1.8f, 10).Move(0, 2.8f, 0).Paint(Blue);
    // Lifting the rocket before turning it makes it lean from its foot. The mirrored pair spreads
    // by 18 degrees either way, and a third stands upright between them, one unit higher.
    const Shape tilted = rocket.Move(0, 4, 0).Turn(0, 0, 18).Move(-0.6f, 0, 0).Mirrored() + rocket.Move(0, 5, -0.4f);
    return Box({4.6, 3, 3}, 0.25f).OnFloor().Paint(DarkWood) +
           Extrude(Star(5, 1.1f, 0.5f), 0.2f).Move(0, 1.5f, 1.5f).Paint(Gold) + tilted;
}

void BuildGas(Node& root) {
    // Ties the vanishing of the box to the first burst; both must happen at the same moment.
    constexpr float Bang = 7.1f;
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._gasReaction = root.Add<GasReaction>());
    reaction._glasses = AddModel(root, "Glasses", [] { return Hats::Sunglasses().Move(-1.6f, 0.7f, -4); });
    reaction._light = root.AddChild("Lighter");
    Node& lighter = AddModel(*reaction._light, "Case", Lighter, {0, 1.8, 0});
    // The lid is shifted so that its lower right edge lies on the node's origin, and the node sits
    // at the case's upper right edge. Turning the node therefore swings the lid open as on a
    // hinge.
    AddModel(lighter, "Lid", [] { return Box({2, 1.2, 1}, 0.3f).Move(-1, 0.6f, 0).Paint(Gold, Gloss::Metal); },
             {1, 1.3, 0});
    reaction._lightAnimator =
        OnTrigger(lighter, Scene("open").Turn("Lid", {{0, {}}, {0.2, {0, 0, -130}, Ease::OutBack}}));
    reaction._lightFire = Hidden(lighter.AddChild("Flame", {0, 2.2, 0}));
    Effects::Fire(*reaction._lightFire, 1.3f);
    reaction._lightCurve = {{0, 0}, {0.5, 1}, {1, 0}};
    reaction._bigExplosion = "Reactions/BigExplosion";

    Play(AddModel(gag.stage, "Fireworks", Fireworks, {7.5, 0, 1}), Appear().Active("", {{0, true}, {Bang, false}}));
    // Six bursts, 0.3 seconds apart. The sine and the remainder scatter them without random
    // numbers: i = 1 goes off at 7.4 seconds, at x 5.4 and height 12 + 7 = 19.
    for (int i = 0; i < 6; ++i) {
        Later(Bang + 0.3f * i,
              Effects::StarBurst(gag.stage.AddChild("Firework", {8 * std::sin(i * 2.4), 12.0 + i * 7 % 11, -10}), 9,
                                 RainbowColors[i]));
    }
}

}  // namespace

void RegisterStuntGags() {
    Resources::RegisterTemplate("DishEffects/Sneaker", BuildSneaker);
    Resources::RegisterTemplate("DishEffects/Gas", BuildGas);
    Resources::RegisterTemplate("Reactions/Dunk", [](Node& root) {
        Effects::StarBurst(root, 11, Orange);
        Effects::Crumbs(root.AddChild("Rice"), 10, Rice, 24);
    });
    Resources::RegisterTemplate("Reactions/BigExplosion", [](Node& root) { Effects::Explosion(root, 17); });
}
