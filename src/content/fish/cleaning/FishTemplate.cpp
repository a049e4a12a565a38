/*
 * Builds a fish in two forms under one root: a hanging one with loose scales on both sides, and a
 * laid-out one made of layers for the knife. The hanging form can play a fall that ends in the
 * pose of the laid-out form, which starts inactive. The Cuts table drives the second form: each
 * row becomes a mesh, knife marks, burst places and a flight clip, all handed to the Fish
 * component. Both forms take their shapes from FishShapes, so they match in size.
 */
#include "content/fish/cleaning/FishTemplate.h"

#include "content/fish/FishStage.h"
#include "content/fish/cleaning/FishShapes.h"
#include "content/kit/Effects.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/data/EnumNames.h"
#include "game/fish/cleaning/Fish.h"

using namespace Shapes;
using FishCleaning::Fish;

namespace {

/// A lying fish's middle is this high. It lies across the counter, with its head towards the player.
constexpr float LyingHeight = FishBoardTop + 1;
// The turn brings the nose from -y to +x and the fish's +x side to the top, which is why the upper
// cuts are those of +x.
constexpr Vec3 LyingEuler{0, 0, 90};

/// A layer of the fish and how it is cut. Places are on the board; the flight is in the fish's own axes.
struct Cut {
    const char* name;
    Shape (*shape)(FishKind);
    Vec3 knifeFrom, knifeTo, knifeEuler;
    Vec3 flight, tumble;
};

// The order runs from the outside in, each piece lying over the next, and the lower fillet is
// missing because it stays on the board. A name serves as node, clip and mesh key at once, so it
// must be unique. In a flight, x points up from the board: the head rises by 2, moves 6 towards
// the player and 13 sideways.
constexpr std::array<Cut, 4> Cuts{{
    {"Head", FishShapes::Head, {4.3, 8, 1.5}, {4.3, 0.6, -0.5}, {0, 180, 0}, {2, -6, 13}, {-70, 0, 0}},
    {"Skin", FishShapes::UpperSkin, {-6, 2.6, 0}, {6, 2.8, 0}, {0, 180, -65}, {5, 2, -14}, {20, 50, 0}},
    {"Fillet", FishShapes::UpperFillet, {5, 1.9, 0}, {-6, 1.9, 0}, {0, 180, 75}, {6, 0, -14}, {-15, 0, 0}},
    {"Bones", FishShapes::Bones, {-6, 1.8, 0}, {6, 1.8, 0}, {0, 180, -80}, {6, 3, 15}, {60, 0, 0}},
}};

Shape Rope() {
    const Shape knot =
        Torus(0.68f, 0.2f, 12, 6).Scale(0.62f, 1, 1).Row(2, {0, 0.34, 0}).Move(0, FishShapes::TailY + 0.3f, 0);
    const Shape line = Tube({{0.4, 5.7, 0}, {0.35, 8, 0}, {0, 10, 0}, {0, 22, 0}}, 0.15f, 6, 2).Mirrored();
    return (knot + line).Paint(Palette::Cream, Gloss::Cloth);
}

/// `side` is 1 for the +x side and -1 for the other.
Node& AddScales(Node& body, std::string name, FishKind kind, float side) {
    // A reflection is no rotation, so the two axes of a scale are mirrored one by one and a
    // rotation is built anew from them. With a side of 1 this gives back the rotation it was
    // given.
    const auto mirror = [side](Vec3 v) { return v.WithX(v.x * side); };
    Node& parent = body.AddChild(std::move(name));
    for (const auto& [position, rotation, tint] : FishShapes::ScalePlaces(kind)) {
        Node& scale = parent.AddChild("Scale", mirror(position));
        scale.SetLocalRotation(Quat::LookRotation(mirror(rotation * Vec3::Forward), mirror(rotation * Vec3::Up)));
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const int ownTint = tint;
        SetModel(scale, [kind, ownTint] { return FishShapes::Scale(kind, ownTint).TwoSided(); }).castShadows = false;
    }
    return parent;
}

AnimationClip Flop() {
    return AnimationClip("Drop", 1.1f)
        .Active("Rope", {{0, false}})
        .Turn("Body",
              {{0, {}}, {0.42, LyingEuler, Ease::OutQuad}, {0.62, LyingEuler + Vec3{0, 0, -7}}, {0.85, LyingEuler}})
        .Move("Body", {{0, {}},
                       {0.3, {0, 2.5, 0}},
                       {0.46, {0, LyingHeight, 0}},
                       {0.64, {0, LyingHeight + 1.3, 0}, Ease::OutQuad},
                       {0.84, {0, LyingHeight, 0}, Ease::InQuad}})
        .Stretch("Body", {{0.44, Vec3::One}, {0.52, {0.75, 1.04, 1.12}}, {0.66, Vec3::One}});
}

void AddHangingFish(Fish& fish, FishKind kind) {
    Node& drop = fish.Self().AddChild("Drop");
    AddModel(drop, "Rope", Rope);
    Node& body = AddModel(drop, "Body", [kind] { return FishShapes::Whole(kind); });
    // The scraper turns the fish round at once, so the first side that it shows is this one's -x.
    fish.firstSideScalesParent = AddScales(body, "FirstSide", kind, -1);
    fish.secondSideScalesParent = AddScales(body, "SecondSide", kind, 1);
    fish.fishDrop = drop;
    fish.dropFishAnimator = Animator::AddTo(drop, Flop());
    // Left enabled, the clip could run at once, and its first key hides the rope.
    fish.dropFishAnimator->SetEnabled(false);
}

Fish::Layer AddLayer(Node& layout, Node& body, const Cut& cut, FishKind kind) {
    Fish::Layer layer;
    // The key is made of kind and cut, such as "Fish/Salmon/Head", because the mesh depends on
    // both.
    const MeshPtr mesh =
        SharedMesh(fmt::format("Fish/{}/{}", EnumName(kind), cut.name), [cut, kind] { return cut.shape(kind); });
    layer.renderer = SetModel(body.AddChild(cut.name), mesh);
    layer.startKnifePosition = layout.AddChild("KnifeFrom", cut.knifeFrom, cut.knifeEuler);
    layer.targetKnifePosition = layout.AddChild("KnifeTo", cut.knifeTo);
    // The bursts sit at 30% and 70% of the knife's way, at a fixed height of 2.8. For the skin,
    // cut from x = -6 to 6, that is at -2.4 and 2.4.
    for (const float along : {0.3f, 0.7f}) {
        const Vec3 place = Vec3::Lerp(cut.knifeFrom, cut.knifeTo, along).WithY(LyingHeight + 1.2f);
        layer.fxPosition.push_back(layout.AddChild("Burst", place));
    }
    return layer;
}

void AddLaidOutFish(Fish& fish, FishKind kind) {
    Node& layout = fish.Self().AddChild("Layout", Vec3::Down * FishHangHeight);
    // The layers hang from this body and so inherit its lying pose, which is what puts their
    // flights in the fish's own axes.
    Node& body = AddModel(layout, "Body", [kind] { return FishShapes::LowerFillet(kind); }, Vec3::Up * LyingHeight);
    body.SetLocalEuler(LyingEuler);

    AnimatorController controller;
    controller.Add(AnimationClip("Whole"));
    for (const Cut& cut : Cuts) {
        // The reference holds only until the next emplace_back may move the elements, so the layer
        // is finished within its own turn of the loop. Having an animator layer for each cut lets
        // one piece fly without undoing another's flight.
        Fish::Layer& layer = fish.layers.emplace_back(AddLayer(layout, body, cut, kind));
        layer.layer = controller.AddLayer(0);
        controller.Add(AnimationClip(cut.name).Move(cut.name, cut.flight).Turn(cut.name, cut.tumble));
    }
    fish.layoutFishAnimator = Animator::AddTo(layout, std::move(controller));
    fish.fishLayout = layout;
    layout.SetActive(false);
}

}  // namespace

void BuildFish(Node& root, FishKind kind) {
    auto& fish = root.Add<Fish>();
    AddHangingFish(fish, kind);
    AddLaidOutFish(fish, kind);
    // The target is 1 above the counter, written from the hanging height: 1 - 10 = -9. The steep
    // pitch looks down onto the board.
    fish.eyeAnchor = FishStage::AddView(root, {0.3, 1 - FishHangHeight, 0}, 27, 56);
    fish.fxFishAmputation = fmt::format("Fish/Effects/Fillet{}", EnumName(kind));
}

void BuildFilletBurst(Node& root, FishKind kind) {
    // The fish shows it at a third of its size.
    Effects::Splash(root, 9, FleshOf(kind).light);
    Effects::SparkleBurst(root.AddChild("Sparkles"), 6);
}
