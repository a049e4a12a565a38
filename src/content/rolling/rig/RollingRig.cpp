/*
 * Builds the templates for a rolling run: the roll, the rig with its camera and two pairs of
 * chopsticks, the speed boost, and the phase that brings them together. They refer to one another
 * by name: the phase names the rig and the boost, and the rig names the roll, so a renamed
 * template must be changed at its user too. The builders create child nodes and hand them to the
 * fields of the components, which do the work during play.
 */
#include "content/rolling/rig/RollingRig.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/rolling/boost/SpeedStages.h"
#include "game/rolling/boost/XSystem.h"
#include "game/rolling/rig/CameraTarget.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/rig/Sticks.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/track/RollingPhase.h"

namespace {

/// The camera rides behind the roll and to its right, from where both the spiral and the way ahead are seen.
constexpr Vec3 EyeOffset{6.1, 7.3, -9}, EyeEuler{30, -25.5, 0};
constexpr float EyeFieldOfView = 60;

// Leaves an effect fully set up but emitting nothing until its emission is switched on.
ParticleSystem& Silenced(ParticleSystem& effect) {
    return effect.ForEach([](ParticleSystem& system) { system.emission = false; });
}

/// Specks thrown up along the line where the roll meets the sheet.
ParticleSystem& AddMoisture(Node& node) {
    ParticleSystem& specks = Effects::Stream(node, ParticleSprite::Crumb, 40);
    // In world space the specks stay where they were thrown instead of riding along with the roll.
    specks.space = ParticleSpace::World;
    specks.shape = ParticleShape::Box({4.4, 0, 0.4});
    specks.startSpeed = {2, 5};
    specks.startSize = {0.14, 0.3};
    specks.startLifetime = {0.3, 0.5};
    specks.startRotation = {0, 360};
    specks.gravity = 18;
    return Silenced(specks);
}

ParticleSystem& AddSkid(Node& node) {
    ParticleSystem& dust = Effects::DustTrail(node, 0.6f);
    dust.shape = ParticleShape::Box({4, 0, 0.2});
    return dust;
}

/// Two discs just inside the faces of one piece, and a sleeve that casts its shadow in place of the many strips.
Shape Backing() {
    // The disc is shifted before the turn, which carries the shift onto x, and Mirrored adds its
    // twin: they lie at x = -0.42 and 0.42, inside the sleeve's ends at 0.48.
    const Shape discs = Shapes::Flat(Shapes::Circle(0.97f, 16)).Move(0, 0.42f, 0).Turn(0, 0, -90).Mirrored();
    const Shape sleeve = Shapes::Lathe({{0.97, -0.48}, {0.97, 0.48}}, 16).Turn(0, 0, -90);
    return (discs + sleeve).Paint(Palette::Rice);
}

// Body and effects hang apart: the backing and the sensor sit under "Root" and follow its motion,
// while moisture, skid, streaks and slap stay on the outer node and do not turn with it.
void BuildRoll(Node& root) {
    auto& roll = root.Add<Roll>();
    roll.root = root.AddChild("Root");
    roll.backing = roll.root->AddChild("Backing");
    // Subtracting 1.5 centres a row of four: -1.5, -0.5, 0.5 and 1.5. Another piece count would
    // need another shift, here and in the fillings.
    for (int i = 0; i < Roll::PieceCount; ++i) AddModel(*roll.backing, "Sleeve", Backing, {i - 1.5, 0, 0});
    roll.moisture = AddMoisture(root.AddChild("Moisture", {0, 0.1, -0.5}));
    roll.breakTrail = AddSkid(root.AddChild("Skid", {0, 0.1, -0.4}));
    roll.speedTrail = Effects::SpeedLines(root.AddChild("Streaks", {0, 1.5, 3}), 3.2f);
    roll.slap = Effects::LandingRing(root.AddChild("Slap", {0, 0.12, 0}), 3).OnDemand();
    roll._bonusEndColor = Palette::Gold;

    // Pick-ups are triggers, which notice only what has a body.
    Node& sensor = roll.root->AddChild("Sensor");
    sensor.Add<Collider>().SetCapsule(0.5f, 4, ColliderAxis::X);
    // Kinematic, so the body goes where its node goes and is not pushed by forces or gravity.
    sensor.Add<Rigidbody>().SetKinematic(true);
}

/// Its tip is just past the origin, and it reaches back along -z.
Shape Chopstick() {
    // The stripes repeat every 20, more than the stick's length of 14.2, so it gets a single gold
    // band.
    return Shapes::Tube({{0, 0, 1.2}, {0, 0, -5}, {0, 0, -13}}, {0.1f, 0.3f}, 8, 1)
        .Paint(Palette::LanternRed, Gloss::Ceramic)
        .PaintIn(Shapes::Beyond({0, 0, -0.9}, Vec3::Forward), Palette::Cream)
        .Stripes(Vec3::Forward, 20, 0.5f, Palette::Gold, -7);
}

// Moves the sticks by equal amounts in opposite directions, so the space between them changes by
// twice the gap. The paths must match the model names that AddSticks gives.
AnimationClip Pinch(std::string name, float fromGap, float toGap) {
    return AnimationClip(std::move(name), 1)
        .Move("Lower", {{0, Vec3::Down * fromGap}, {1, Vec3::Down * toGap}})
        .Move("Upper", {{0, Vec3::Up * fromGap}, {1, Vec3::Up * toGap}});
}

Sticks& AddSticks(Node& node) {
    constexpr float Closed = 0.18f, Open = 0.7f;
    auto& sticks = node.Add<Sticks>();
    sticks.stickRootA = node.AddChild("StickA");
    sticks.stickRootB = node.AddChild("StickB");
    AddModel(*sticks.stickRootA, "Lower", Chopstick);
    // Pivots near the tip, so the pair spreads towards the handles: at 13 back, two degrees raise
    // this stick by about 0.45.
    AddModel(*sticks.stickRootB, "Upper", Chopstick).SetLocalEuler({2, 0, 0});
    // Set before the clips are made, because the same strings name the clips; Sticks and its
    // controller thus cannot disagree.
    sticks.namePickup = "Grip";
    sticks.nameDrop = "Release";
    AnimatorController controller;
    // Goes from 0.7 to 0.18 on either side, and the release runs back over the same range, so one
    // clip ends where the other begins.
    controller.Add(Pinch(sticks.namePickup, Open, Closed));
    controller.Add(Pinch(sticks.nameDrop, Closed, Open));
    Animator::AddTo(node, controller);
    return sticks;
}

void AddFollower(Node& root, float hoverHeight) {
    auto& follower = root.Add<CameraTarget>();
    follower.cameraOffset = EyeOffset;
    // The eye's own height of 7.3 is added to the hover height: a hover of 1 would give a level of
    // 8.3.
    follower.defaultHeightLevel = EyeOffset.y + hoverHeight;
    follower.radiusChangeFactor = 2.4f;
    follower.lerpSpeed = 0.05f;
    // Stands at the same offset that cameraOffset holds; change both together through EyeOffset.
    follower.eyeAnchor = root.AddChild("EyeAnchor", EyeOffset, EyeEuler).Add<Camera>();
    follower.eyeAnchor->fieldOfView = EyeFieldOfView;
}

void BuildRig(Node& root) {
    auto& rig = root.Add<PlayerRoll>();
    rig.rollPrefab = "Rolling/Roll";
    rig.innerIngraident = "Rolling/Fillings/Salmon";
    // Both paths start high and ahead and end at a zero offset.
    rig.pathDrop = {{-3, 11, 13}, {0, 2.5, 5}, {}};
    rig.pathPickup = {{-2, 13, 12}, {0, 2, 5}, {}};
    rig.sticksDrop = AddSticks(root.AddChild("DropSticks"));
    rig.sticksPickup = AddSticks(root.AddChild("PickupSticks"));
    root.Add<RollMover>();
    // Comes after the rig is added, since the hover height is read from its field.
    AddFollower(root, rig.maxHeightPosition);
}

/// Stars that the roll leaves behind at its two ends.
ParticleSystem& AddWake(Node& node, Color color) {
    ParticleSystem& stars = Effects::Stream(node, ParticleSprite::Sparkle, 26, color);
    // World space leaves the stars behind as a trail; in local space they would travel with the
    // node.
    stars.space = ParticleSpace::World;
    stars.cameraOffset = 0.6f;
    stars.shape = ParticleShape::Ring(2.3f, 50);
    stars.startSpeed = {1, 3};
    stars.startSize = {0.4, 0.8};
    stars.startLifetime = 0.5;
    stars.sizeOverLife = Effects::Pop();
    return Silenced(stars);
}

template <class Stage>
Stage& AddStage(XSystem& boost, float cameraPercent, Color color) {
    // The stage joins the boost's own node, while its wake gets a child node. Stages are listed in
    // the order of the calls, which BuildBoost makes from the lowest to the top.
    auto& stage = boost.Self().Add<Stage>();
    stage._cameraBoostPercent = cameraPercent;
    stage.speedParticle = AddWake(boost.Self().AddChild("Wake"), color);
    boost.stages.emplace_back(stage);
    return stage;
}

void BuildBoost(Node& root) {
    auto& boost = root.Add<XSystem>();
    boost.stepMultipliers = {0.75f, 0.6f, 0.5f};
    // Added directly rather than through AddStage, so the base stage has no wake and keeps its
    // default camera share.
    boost.stages.emplace_back(root.Add<Speed0>());
    AddStage<Speed1>(boost, 3, Palette::White);
    AddStage<Speed2>(boost, 6, Effects::Glint);
    auto& top = AddStage<Speed3>(boost, 9, Palette::Gold);
    top.colorA = Color::Hex(0xFFB86B);
    top.colorB = Color::Hex(0xFF7FA3);
    // The top stage does not carry its particles along; the roll's own streaks show that speed.
    top.speedParticle->rate = 0;
}

void BuildPhase(Node& root) {
    auto& phase = root.Add<Phases::Rolling::RollingPhase>();
    phase.playerRollPrefab = "Rolling/Rig";
    phase.xSystemPrefab = "Rolling/Boost";
    phase.progressBarPrefab = "Screens/QualityBar";
}

}  // namespace

// BuildRig and BuildPhase store template names, not nodes, so these registrations do not depend on
// their order.
void RegisterRollingRig() {
    Resources::RegisterTemplate("Rolling/Roll", BuildRoll);
    Resources::RegisterTemplate("Rolling/Rig", BuildRig);
    Resources::RegisterTemplate("Rolling/Boost", BuildBoost);
    Resources::RegisterTemplate("Rolling/Phase", BuildPhase);
}
