/*
 * Puts together the obstacles of a track: models from HazardShapes, the components that move them
 * or react to the roll, and their effects. Each builder fills one template, and RegisterHazards
 * gives them their names. Builders refer to other templates by name, as the nest does to its
 * runners and paths, so a renamed template has to be changed in both places. Heights and radii
 * shared with the models come from the HazardShapes constants.
 */
#include "content/rolling/tracks/Hazards.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/rolling/tracks/HazardShapes.h"
#include "engine/animation/Animator.h"
#include "game/rolling/hazards/Cockroach.h"
#include "game/rolling/hazards/Knife.h"
#include "game/rolling/hazards/KnifeTrail.h"
#include "game/rolling/hazards/PathFollower.h"
#include "game/rolling/hazards/RollGateChanger.h"
#include "game/rolling/hazards/RollingCockroach.h"
#include "game/rolling/hazards/Saw.h"
#include "game/rolling/hazards/WarningSign.h"

namespace {

/// A model that is drawn from above its piece's origin: that point lies within the roll that picks the piece up, so
/// the model goes along with one of the cut pieces.
Node& AddSunkModel(Node& piece, std::string name, Shape (*model)()) {
    constexpr float Depth = 0.3f;
    // The two shifts cancel out: a tip at 0.98 is drawn at 0.68 within a node at 0.3, and so stays
    // at 0.98. Only the node's own origin moves.
    return AddModel(piece, std::move(name), [model] { return model().Move(0, -Depth, 0); }, {0, Depth, 0});
}

void BuildPins(Node& root) {
    constexpr int Count = 7;
    // Encloses the whole group: the outer pins reach x = 1.92 and z = 0.85 with their own bounds,
    // within 2 and 1 here.
    root.Add<ComplexRollingObject>().bounds = Bounds::FromCenter({0, 0.4, 0}, {4, 0.8, 2});
    for (int i = 0; i < Count; ++i) {
        // Seven pins from x = -1.62 to 1.62 in a zigzag of two rows, so the gaps of one row are
        // covered by the other.
        Node& pin = root.AddChild("Pin", {(i - 3) * 0.54, 0, i % 2 == 0 ? -0.55 : 0.55});
        pin.Add<RollingObject>().bounds = Bounds::FromCenter({0, 0.4, 0}, {0.6, 0.8, 0.6});
        AddSunkModel(pin, "Model", i % 3 == 1 ? HazardShapes::BluePin : HazardShapes::RedPin);
    }
}

void BuildRunner(Node& root) {
    root.Add<PathFollower>().speed = 2.6f;
    auto& cockroach = root.AddChild("Cockroach").Add<RollingCockroach>();
    cockroach.bounds = Bounds::FromCenter({0, 0.25, 0}, {0.9, 0.5, 0.9});
    cockroach.acitveModel = AddSunkModel(cockroach.Self(), "Alive", HazardShapes::Cockroach);
    cockroach.deadModel = AddSunkModel(cockroach.Self(), "Dead", HazardShapes::FlatCockroach);
    // Both models exist from the start, and the flat one is hidden until it is wanted.
    cockroach.deadModel->SetActive(false);
    cockroach.deathEffect = "Rolling/Effects/Squish";
    // The swing takes as long as the clip, so it loops without a jerk. It sits on the living
    // model, which leaves the flat one still.
    Animator::AddTo(*cockroach.acitveModel, AnimationClip("Scuttle", 0.16f).Turn("", Oscillate(Vec3{0, 9, 4}, 0.16f)).Loop());
}

void BuildRunnerPath(Node& root) {
    // A closed figure of eight: the second and third points cross the middle one way, the fifth
    // and sixth the other. It stays within 1.8 to each side, inside the nest's bounds of 2.
    const std::vector<Vec3> lap{{-1.8, 0, 0}, {-0.9, 0, 0.35}, {0.9, 0, -0.35}, {1.8, 0, 0}, {0.9, 0, 0.35}, {-0.9, 0, -0.35}};
    ScenePath::AddTo(root.SetLocalPosition({0, 0, -0.7}), BezierPath::Through(lap, true));
}

void BuildCockroaches(Node& root) {
    auto& nest = root.Add<Cockroach>();
    nest._objectType = ComplexRollingObject::ObjectType::Cockroach;
    nest.bounds = Bounds::FromCenter({0, 0.3, 0}, {4, 0.6, 3});
    nest.count = 2;
    nest.runnerPrefab = "Rolling/Cockroach";
    nest.pathPrefab = "Rolling/CockroachPath";
    nest.pathOffset = 1.4f;
    nest.randomizeSpeed = 0.7f;
    nest.randomizeTime = 0.3f;
}

void BuildSaw(Node& root) {
    // Its teeth stop just short of a hovering roll.
    constexpr float AxleDepth = HazardShapes::SawRadius - 1.04f;
    // The slot stays on the track, while the axle is 2.3 - 1.04 = 1.26 below it, so that 1.04 of
    // the blade stands out.
    AddModel(root, "Slot", HazardShapes::SawSlot);
    auto& saw = root.AddChild("Axle", {0, -AxleDepth, 0}).Add<Saw>();
    saw.root = AddModel(saw.Self(), "Disc", HazardShapes::SawBlade);
    saw.speed = 6;
    // The top of the blade, 1.04 above the track. It is a child of the axle and not of the disc,
    // so the turning disc does not carry it around.
    saw._startRootPoint = saw.Self().AddChild("Reach", {0, HazardShapes::SawRadius, 0});
    saw.fxSlice = "Rolling/Effects/SawBurst";
    // Near the place where the rim comes out of the slot, at about x = 1.92.
    Effects::Sparks(root.AddChild("Sparks", {1.8, 0.1, 0}, {0, 0, -40}), 1.2f, Palette::Gold);
}

void BuildGate(Node& root) {
    root.Add<RollGateChanger>();
    SetModel(root, HazardShapes::Gate);
}

void BuildPendulum(Node& root) {
    Node& stand = AddModel(root, "Stand", HazardShapes::PendulumStand, {-4.6, 0, 0});
    auto& knife = stand.Add<Knife>();
    // The arm's node is at the pivot, and its model hangs down from there, so turning the node
    // swings the blade.
    knife.root = AddModel(stand, "Arm", HazardShapes::PendulumBlade, {0, HazardShapes::PendulumHeight, 0});
    knife.axis = Vec3::Right;
    knife.speed = 3;
    knife.trailPrefab = "Rolling/Effects/BladeTrail";
    // On the blade, 0.9 above the ground when the arm hangs straight and 0.5 above its lowest
    // point. As a child of the arm it swings along.
    knife._sliceSpawnPosition = knife.root->AddChild("Edge", {0, 0.9 - HazardShapes::PendulumHeight, 0});
}

void BuildWarning(Node& root) {
    constexpr float BlinkSeconds = 2.2f;
    Node& post = AddModel(root, "Post", HazardShapes::WarningPost, {-3.9, 0, 0}).SetLocalEuler({0, -25, 0});
    auto& sign = post.Add<WarningSign>();
    // Just above the post, which is 4 high. It is a model of its own because it needs the glowing
    // material.
    sign.signTransform = AddModel(post, "Lamp", HazardShapes::WarningLamp, {0, 4.1, 0}, Materials::Glowing());
    // The clip does not move anything; it calls ShowSign once in each round of 2.2 seconds. The
    // animator is on the same node as the WarningSign that it calls.
    Animator::AddTo(post, AnimationClip("Blink", BlinkSeconds).Call(0.1f, &WarningSign::ShowSign).Loop());
}

void BuildBladeTrail(Node& root) {
    root.Add<KnifeTrail>();
    Effects::Trail(root, 0.8f);
}

}  // namespace

void RegisterHazards() {
    // The names under "Rolling/Props" are the obstacles themselves; the rest are the parts and
    // effects that they bring in by name.
    Resources::RegisterTemplate("Rolling/Props/Pins", BuildPins);
    Resources::RegisterTemplate("Rolling/Props/Cockroaches", BuildCockroaches);
    Resources::RegisterTemplate("Rolling/Props/Saw", BuildSaw);
    Resources::RegisterTemplate("Rolling/Props/Gate", BuildGate);
    Resources::RegisterTemplate("Rolling/Props/Pendulum", BuildPendulum);
    Resources::RegisterTemplate("Rolling/Props/Warning", BuildWarning);
    Resources::RegisterTemplate("Rolling/Cockroach", BuildRunner);
    Resources::RegisterTemplate("Rolling/CockroachPath", BuildRunnerPath);
    Resources::RegisterTemplate("Rolling/Effects/BladeTrail", BuildBladeTrail);
    Resources::RegisterTemplate("Rolling/Effects/Squish", [](Node& root) { Effects::Splash(root, 1.6f, Palette::Wasabi); });
    Resources::RegisterTemplate("Rolling/Effects/SawBurst", [](Node& root) {
        // The effect's own size is replaced here by a range for small grains of rice.
        Effects::Crumbs(root, 1.5f, Palette::Rice, 40).startSize = {0.06, 0.13};
        Effects::Poof(root.AddChild("Cloud"), 0.55f);
    });
}
