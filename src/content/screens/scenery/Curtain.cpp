/*
 * Builds a wooden gate with four cloth flaps and a single clip that swings them up. The clip's
 * time is read from the animator's openProgress, so whoever sets that value decides how far the
 * curtain is open, and it can stop or run backwards.
 */
#include "game/screens/hud/Curtain.h"

#include "content/kit/Models.h"
#include "content/screens/Parts.h"
#include "engine/animation/Animator.h"

// A split curtain that hangs across the counter and faces -z. Its root is on the counter's top.

using namespace Shapes;

namespace {

constexpr int FlapCount = 4;
constexpr float FlapWidth = 9, FlapLength = 20, RailHeight = 27;
// Half of four flaps of 9, plus 2 to spare: the posts stand at -20 and 20.
constexpr float HalfSpan = FlapCount * FlapWidth / 2 + 2;

Shape Gate() {
    const Shape posts = Cylinder(0.9f, RailHeight + 2, 0.3f, 10).OnFloor().Move(HalfSpan, 0, 0).Mirrored();
    const Shape rail = Capsule({-HalfSpan - 3, RailHeight, 0}, {HalfSpan + 3, RailHeight, 0}, 0.7f);
    return (posts + rail).Paint(Palette::DarkWood, Gloss::Wood);
}

/// Hangs from the origin, with a crest on its front.
Shape Flap() {
    const auto disc = [](float radius, float z, Color color) {
        return Flat(Circle(radius, 20)).Turn(-90, 0, 0).Move(0, -0.58f * FlapLength, z).Paint(color, Gloss::Cloth);
    };
    const Shape cloth = Box({FlapWidth - 0.4f, FlapLength, 0.4f}, 0.18f, 1).Move(0, -FlapLength / 2, 0);
    const Shape hem = Box({FlapWidth - 0.3f, 1.2f, 0.5f}, 0.18f, 1).Move(0, 1.6f - FlapLength, 0);
    // The cloth's front is at -0.2, so the discs at -0.25 and -0.3 each lie a little before the
    // last.
    return Shape(cloth).Paint(Palette::Indigo, Gloss::Cloth) + Shape(hem).Paint(Palette::Paper, Gloss::Cloth) +
           disc(3, -0.25f, Palette::Paper) + disc(1.4f, -0.3f, Palette::Salmon);
}

void BuildCurtain(Node& root) {
    SetModel(root, Gate).castShadows = false;
    AnimationClip open("Open", 1);
    for (int i = 0; i < FlapCount; ++i) {
        const std::string name = fmt::format("Flap{}", i);
        // Gives -1.5, -0.5, 0.5 and 1.5, so the flaps hang at -13.5, -4.5, 4.5 and 13.5.
        const float side = float(i) - float(FlapCount - 1) / 2;
        AddModel(root, name, Flap, {side * FlapWidth, RailHeight, 0}).Require<MeshRenderer>().castShadows = false;
        // The clip finds a flap by its node's name, so both must use the same string. The flaps
        // swing to -88, fall back to -72 and settle at -82; the outer ones also fan out by 15
        // degrees.
        open.Turn(name, {{0, {}}, {0.35, {-88, 0, 12 * side}}, {0.65, {-72, 0, 8 * side}}, {1, {-82, 0, 10 * side}}});
    }
    AnimatorController controller;
    controller.Add(open).TimeFrom("openProgress");

    auto& curtain = root.Add<Curtain>();
    curtain._curtainAnimator = Animator::AddTo(root, controller);
    curtain.distanceTrigger = 75;
}

}  // namespace

void RegisterCurtain() {
    Resources::RegisterTemplate("Screens/Curtain", BuildCurtain);
}
