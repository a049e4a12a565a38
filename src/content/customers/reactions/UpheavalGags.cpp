// The counter will not keep still: a storm at sea, and volcanoes.

#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/customers/reactions/props/Volcano.h"
#include "game/customers/reactions/scenes/SailorReaction.h"
#include "game/customers/reactions/scenes/VolcanoReaction.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

// Shared so that the wave matches its spray, and the lava on the slopes matches the lava thrown
// out.
constexpr Color Sea = Color::Hex(0x3FA9F0), Lava = Color::Hex(0xFF6A1F);

// Built lying flat, because rings are made around the upright axis, and stood up by the last turn.
// The handles start at 5.4, outside the rim.
Shape ShipsWheel() {
    const Shape spoke = Capsule({}, {5.2, 0, 0}, 0.3f, 5) + Capsule({5.4, 0, 0}, {6.4, 0, 0}, 0.45f, 6);
    return ((spoke.Ring(8) + Torus(4.3f, 0.55f)).Paint(DarkWood, Gloss::Plastic) +
            Cylinder(1.1f, 1.2f, 0.4f, 12).Paint(Gold, Gloss::Metal))
        .Turn(90, 0, 0);
}

Shape Wave() {
    Clay wave = Clay()
                    .Paint(Sea, Gloss::Liquid)
                    .Blend(1.5f)
                    .Egg({0, 0, 0}, {7, 4, 3})
                    .Strand({{2, 0, 0}, {2.5, 7, 0}, {-0.5, 11, 0}, {-4, 9.5, 0}}, 4, 1.2f);
    // Paint and blend apply to what is added after them, so the foam is white and keeps its round
    // lumps, while the body above melts into one smooth curl.
    wave.Paint(White)
        .Blend(0.3f)
        .Ball({0.5, 12, 0.8}, 1.7f)
        .Ball({-2, 11.8, 0.8}, 1.6f)
        .Ball({-4.2, 10.2, 0.6}, 1.5f)
        .Ball({-4.8, 8.4, 0.4}, 1);
    const Shape fish = Ellipsoid({1.8, 1.1, 0.6}, 8).Paint(Orange, Gloss::Fish) +
                       Extrude({{1.4, 0}, {3, 1.1}, {3, -1.1}}, 0.3f).Paint(Orange) +
                       BeadEyes(0.22f, 0).Move(-1, 0.25f, 0.5f);
    return wave.Mesh(600) + fish.Turn(0, 0, -20).Move(-3, 15.5f, 0);
}

/// One and a half seconds to a roll of the ship, calm again when the script ends.
AnimationTrack<Vec3> Swell(Vec3 amplitude) {
    // Starts from zero, so nothing jumps when the script begins. The fade runs from 3.2 to 4.6
    // seconds, after which the result stays at zero. Wheel, camera and dish all use it, so they
    // roll together when triggered together.
    return [=](float t) { return amplitude * std::sin(t / 1.45f * Math::Tau) * (1 - Math::SmoothStep(3.2f, 4.6f, t)); };
}

void BuildSailor(Node& root) {
    const Gag gag(root);
    auto& reaction = *(gag.effect._sailorReaction = root.Add<SailorReaction>());
    reaction._wheel = root.AddChild("Helm", {}, FacingCamera);
    // The post is 14 high and centred at -7, so its top is at the helm's origin, one unit behind
    // the wheel.
    AddModel(*reaction._wheel, "Post", [] { return Box({1.6, 14, 1.2}, 0.3f).Paint(Brown); }, {0, -7, -9.4});
    reaction._wheelAnimator = OnTrigger(AddModel(*reaction._wheel, "Wheel", ShipsWheel, {0, 0.6, -8.4}),
                                        Scene("start").Turn("", Swell({0, 0, 110})));
    reaction._cameraFixer = root.AddChild("CameraFixer");
    // The swell is played on the inner node of each pair, leaving the outer one free to be placed
    // without disturbing the animation.
    reaction._cameraCenter = reaction._cameraFixer->AddChild("CameraCenter");
    reaction._cameraAnimator = OnTrigger(*reaction._cameraCenter, Scene("start").Turn("", Swell({11, 0, 0})));
    reaction._dishFixer = root.AddChild("DishFixer");
    reaction._dishCenter = reaction._dishFixer->AddChild("DishCenter");
    reaction._dishAnimator = OnTrigger(*reaction._dishCenter, Scene("start").Move("", Swell({0, 0, -6})));
    reaction._tipsBackCurve = Ease::InOutSine;

    // Even indices stand on the right and odd ones on the left, where the negative scale mirrors
    // the wave so that it curls towards the middle too. The loop follows the size of _fxs, so each
    // slot gets a breaker.
    for (size_t i = 0; i < reaction._fxs.size(); ++i) {
        const float side = i % 2 ? -1 : 1;
        Node& breaker = Hidden(gag.stage.AddChild("Breaker", {11 * side, 0, -13}).SetLocalScale({side, 1, 1}));
        // Rises from 20 below within 0.4 seconds, sinks again and switches itself off at 1.1.
        Play(AddModel(breaker, "Wave", Wave),
             Scene()
                 .Move("", {{0, {4, -20, 0}}, {0.4, {}, Ease::OutQuad}, {1.1, {-3, -22, 0}, Ease::InQuad}})
                 .Active("", {{0, true}, {1.1, false}}));
        reaction._fxs[i] = breaker;
    }
    reaction.cameraEffect = "Reactions/SeaSpray";
    reaction._leftCameraFxPosition = {-3, -2, 12};
    reaction._leftCameraFxRotation = {0, 0, -40};
    reaction._rightCameraFxPosition = {3, -2, 12};
    reaction._rightCameraFxRotation = {0, 0, 40};
}

Shape Mountain() {
    // Refining comes before the lumps, since the few rings of the profile alone would give them
    // too little surface to shape.
    const Shape cone = Lathe(Smooth({{4.6, 0}, {3, 1.8}, {1.9, 4.8}, {1.5, 5.2}, {1.1, 4.7}, {0, 4.6}}), 18)
                           .Refine(0.7f)
                           .Lumpy(0.2f, 1.2f);
    // Changes sign at the edge of the lava. That edge swings between heights 2.3 and 4.7 five
    // times around the cone, which makes the tongues.
    const auto flow = [](Vec3 at) { return 3.5f + 1.2f * std::sin(std::atan2(at.x, at.z) * 5) - at.y; };
    return cone.Paint(Color::Hex(0x6E4B45)).PaintIn(flow, Lava, Gloss::Liquid).Fade({0, 4.2, 0}, {0, 5.2, 0}, Gold);
}

Volcano& AddVolcano(Node& stage, Vec3 place, float size) {
    auto& volcano = Hidden(stage.AddChild("Volcano", place)).Add<Volcano>();
    Play(AddModel(volcano.Self(), "Cone", Mountain, {}, Materials::Glowing()).SetLocalScale(size),
         Scene().Squash("", Oscillate(0.03f, 0.15f, 0, 1.f)));
    // Only the cone model is scaled, not the volcano's node. The height of the crater, the fire
    // and the speed of the bombs must therefore be multiplied by the size separately.
    Node& crater = volcano.Self().AddChild("Crater", {0, 5 * size, 0});
    volcano._fire = Effects::Fire(crater, 3.4f * size);
    ParticleSystem& bombs =
        Shower(crater.AddChild("Lava"), SharedMesh([] { return Sphere(0.6f, 5).Glossy(Gloss::Liquid); }), 24,
               {Lava, Gold, Red});
    bombs.shape = ParticleShape::Cone(18, 0.5f);
    bombs.startSpeed = {20 * size, 28 * size};
    // Emission starts switched off, so revealing the volcano doesn't light its fire by itself.
    volcano._fire->ForEach([](ParticleSystem& layer) { layer.emission = false; });
    return volcano;
}

void BuildVolcano(Node& root) {
    constexpr float BigSize = 1.35f;
    const Gag gag(root);
    auto& reaction = *(gag.effect._volcanoReaction = root.Add<VolcanoReaction>());
    // The big one must stay third and at the back, as the plate's path below is worked out from
    // its size.
    reaction._volcanos = {AddVolcano(gag.stage, {8, 0, 2}, 0.85f), AddVolcano(gag.stage, {-8, 0, 2}, 0.85f),
                          AddVolcano(gag.stage, {0, 0, -3.5}, BigSize)};

    // The dish rides on top of the third, and is shot into the air just before it erupts.
    constexpr Vec3 Summit{0, 5.2f * BigSize, 0};
    // The plate waits until "shake" is set, hops to the summit in 0.15 seconds and trembles there.
    // Clearing "shake" starts the launch, which holds the plate at the summit for another 2.2
    // seconds and then throws it up to 40 by 2.7.
    AnimatorController moves;
    moves.Add(Scene("still")).To("shake").If("shake");
    moves.Add(Scene("shake").Move("Plate", {{0, {}}, {0.15, Summit}}).Turn("Plate", Oscillate(Vec3{5, 0, 3}, 0.25f)))
        .To("launch")
        .If("shake", false);
    moves.Add(Scene("launch").Move("Plate", {{2.2, Summit}, {2.7, {0, 40, 0}, Ease::InQuad}}));
    Node& shaker = root.AddChild("Shaker");
    reaction._plateShakePart = shaker.AddChild("Plate");
    reaction._plateShaker = Animator::AddTo(shaker, std::move(moves));
}

}  // namespace

void RegisterUpheavalGags() {
    Resources::RegisterTemplate("DishEffects/Sailor", BuildSailor);
    Resources::RegisterTemplate("DishEffects/Volcano", BuildVolcano);
    Resources::RegisterTemplate("Reactions/SeaSpray", [](Node& root) { Effects::Splash(root, 4, Sea.Lighter(0.4f)); });
}
