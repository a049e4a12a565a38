/*
 * Models the rolling rice machine from simple shapes and wires its nodes into the game's
 * components. AddRiceMachine puts the cart, cooker and spout under one node, whose origin lies
 * beneath the nozzle while the cart runs off to the side at RiceMachineX. The spout is a chain of
 * joints that ends in a bell, and the ExtruderMachine receives those joints with their resting
 * angles. An animator on the same node moves parts by name, so the node names and the clips have
 * to agree.
 */
#include "content/fish/nigiri/RiceMachine.h"

#include "content/fish/FishStage.h"
#include "content/fish/nigiri/RiceShapes.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/fish/nigiri/Extruder.h"
#include "game/fish/nigiri/ExtruderMachine.h"
#include "game/fish/nigiri/ExtruderWheel.h"
#include "game/fish/nigiri/NigiriPhase.h"

using namespace Shapes;

namespace {

constexpr float WheelRadius = 0.85f, DeckTop = 1.7f;
/// The middle of a tube as it comes out: it has a little way to sink.
constexpr float NozzleHeight = RiceBedTop + RiceTubeHeight / 2 + 0.4f;
/// The spout's joints when it is bent down, and then the top of the nozzle.
constexpr std::array<Vec3, 4> Spout{{{-3.5, 4.2, 0}, {-1.9, 5.5, 0}, {-0.2, 5, 0}, {0, 3.7, 0}}};
/// How far each joint springs up, in degrees.
constexpr std::array SpoutLift{8.f, 6.f, -12.f};

Shape Cart() {
    // The box is 0.9 high, so its middle lies 0.45 below DeckTop: it spans 0.8 to 1.7, and the
    // cooker stands on its top.
    const Shape deck = Box({3.4, 0.9, 4.8}, 0.35f).Move(0, DeckTop - 0.45f, 0).Paint(Palette::Wainscot, Gloss::Ceramic);
    const Shape axle =
        Capsule({-1.9, WheelRadius, 0}, {1.9, WheelRadius, 0}, 0.14f, 6).Paint(Palette::Steel, Gloss::Metal);
    // Two axles 3 apart come to z -1.5 and 1.5, where AddCart puts the wheels.
    return deck + axle.Row(2, {0, 0, 3});
}

Shape Wheel() {
    const Shape spoke = Box({0.16, 0.24, WheelRadius * 1.6f}, 0.06f, 1).Paint(Palette::Gold, Gloss::Metal);
    const Shape tyre = Torus(WheelRadius - 0.2f, 0.22f, 14, 6).Paint(Palette::Indigo, Gloss::Plastic);
    const Shape hub = Cylinder(0.25f, 0.5f, 0.08f, 8).Paint(Palette::LanternRed, Gloss::Ceramic);
    // The parts are made lying flat around the y axis. The last turn brings that axis onto x,
    // along the axle, so that the wheel stands upright and rolls along z.
    return (tyre + hub + spoke + spoke.Turn(0, 90, 0)).Turn(0, 0, 90);
}

/// On a body of radius 2, looking along -z.
Shape CookerFace() {
    const Shape eye = Ellipsoid({0.22, 0.3, 0.12}, 8).Paint(Palette::Ink, Gloss::Liquid) +
                      Sphere(0.08f, 5).Move(-0.06f, 0.11f, -0.09f).Paint(Palette::White);
    const Shape cheek = Ellipsoid({0.3, 0.18, 0.06}, 8).Paint(Palette::Pink);
    const Shape smile = Tube(Arc(0.3f, 200, 340, 5), 0.055f, 5, 1).Move(0, 1.62f, -2).Paint(Palette::Ink);
    // The eye and cheek are swung to one side before they are mirrored, which gives the pair. The
    // smile is centred already, so it is added after the mirroring.
    return (eye.Move(0, 1.85f, -1.98f).Turn(0, 19, 0) + cheek.Move(0, 1.4f, -2).Turn(0, 33, 0)).Mirrored() + smile;
}

/// A rice cooker with an open hopper for a lid.
Shape Cooker() {
    const Shape pot = Lathe(Smooth({{1.3, 0}, {1.85, 0.35}, {2, 1.5}, {1.88, 2.7}, {1.4, 3.2}}, 2), 20)
                          .Paint(Palette::Porcelain, Gloss::Ceramic)
                          .PaintIn(Below(0.7f), Palette::LanternRed);
    const Shape hopper = Lathe(
        Rounded({{1.4, 3.1}, {1.5, 3.5}, {2.25, 4.4}, {2.25, 4.75}, {2, 4.75}, {1.9, 4.4}, {0, 4.3}}, 0.12f, 1), 20);
    const Shape collar = Torus(1.55f, 0.2f, 20, 5).Move(0, 3.2f, 0).Paint(Palette::Gold, Gloss::Metal);
    return pot + hopper.Paint(Palette::LanternRed, Gloss::Ceramic) + collar + CookerFace().Turn(0, -38, 0);
}

Shape WindingKey() {
    const Shape loop = Torus(0.42f, 0.16f, 10, 5).Turn(0, 0, 90).Move(0, 0, 1.1f);
    return (Capsule({}, {0, 0, 0.9}, 0.14f, 6) + loop.Row(2, {0, 1, 0})).Paint(Palette::Gold, Gloss::Metal);
}

/// From a joint to the next.
Shape Hose(int joint) {
    // Reads the joint after its own, so `joint` may run from 0 to 2. The first hose reaches by
    // (1.6, 1.3, 0), about 2.06 long, which puts its three ribs about 0.46 apart. The ribs are
    // stacked upwards, then aimed along the hose and moved to its middle.
    const Vec3 reach = Spout[joint + 1] - Spout[joint];
    const Shape rib = Torus(0.45f, 0.12f, 10, 4).Row(3, Vec3::Up * (reach.Length() / 4.5f)).Aim(reach).Move(reach / 2);
    return (Capsule({}, reach, 0.45f, 10) + rib).Paint(Palette::Steel, Gloss::Metal) +
           Sphere(0.62f, 10).Paint(Palette::Gold, Gloss::Metal);
}

/// It hangs from the origin, down to the top of the tube.
Shape Bell() {
    const Shape bell = Lathe(Smooth({{0.85, -1.75}, {1.08, -1.65}, {1, -1.1}, {0.62, -0.4}, {0.55, 0.1}}, 2), 16);
    return bell.Paint(Palette::LanternRed, Gloss::Ceramic).PaintIn(Below(-1.42f), Palette::Gold, Gloss::Metal);
}

void AddCart(Node& machine) {
    Node& cart = AddModel(machine, "Cart", Cart, {RiceMachineX, 0, 0});
    for (const float x : {-1.9f, 1.9f}) {
        for (const float z : {-1.5f, 1.5f})
            AddModel(cart, "Wheel", Wheel, {x, WheelRadius, z}).Add<ExtruderWheel>().radius = WheelRadius;
    }
}

// Each joint is the child of the one before, so that turning one carries the rest of the spout
// along. Offsets are therefore differences between neighbouring points of Spout: the second joint
// sits at (1.6, 1.3, 0) from the first.
void AddSpout(ExtruderMachine& machine) {
    Node* parent = &machine.Self();
    for (int joint = 0; joint < std::ssize(SpoutLift); ++joint) {
        const Vec3 offset = joint == 0 ? Spout[0] : Spout[joint] - Spout[joint - 1];
        parent = &AddModel(
                      *parent, "Joint", [joint] { return Hose(joint); }, offset)
                      .SetLocalEuler({0, 0, SpoutLift[joint]});
        // The angle stored here is the one just given to the node, so the component knows the pose
        // to which the joint belongs at rest.
        machine.tubeJoints.push_back({.transform = parent, .defaultAngle = SpoutLift[joint]});
    }
    // Hangs from the last joint and so takes on the sum of the lifts: 8 + 6 - 12 leaves it leaning
    // by 2 degrees.
    AddModel(*parent, "Bell", Bell, Spout[3] - Spout[2]);
    machine.tubeDown = {{0, 0}, {0.6, 1.08}, {1, 1}};
    machine.tubeBounce = {{0, 1}, {0.25, -0.3}, {0.5, 0.15}, {0.75, -0.06}, {1, 0}};
}

// Two looping clips, between which "IsActive" switches in both directions. The clips find their
// parts by the names "Cooker", "Key" and "Bell".
AnimatorController Working() {
    AnimatorController controller;
    // Half a turn is enough for a loop, because the key's two rings look the same after 180
    // degrees. Linear easing keeps the key from slowing down at the seam.
    const auto idle = AnimationClip("Idle", 1.6f)
                          .Loop()
                          .Squash("Cooker", {{0, 1}, {0.8, 1.03}, {1.6, 1}})
                          .Turn("Key", {{0, {}}, {1.6, {0, 0, 180}, Ease::Linear}});
    // The bell swells to 1.05 at 0.18 s, just when the cooker is flattest at 0.92, as if the rice
    // were squeezed from one into the other.
    const auto press = AnimationClip("Press", 0.36f)
                           .Loop()
                           .Squash("Cooker", {{0, 1.02}, {0.18, 0.92}, {0.36, 1.02}})
                           .Squash("Bell", {{0, 0.97}, {0.18, 1.05}, {0.36, 0.97}})
                           .Turn("Key", {{0, {}}, {0.36, {0, 0, 180}, Ease::Linear}});
    controller.Add(idle).To("Press").If("IsActive").Fade(0.1f);
    controller.Add(press).To("Idle").If("IsActive", false).Fade(0.2f);
    return controller;
}

}  // namespace

// The ExtruderMachine is added first because AddSpout fills its joints, and the phase is wired
// last, once the cooker and the extruder exist.
void AddRiceMachine(Node& node, NigiriPhase& phase) {
    auto& machine = node.Add<ExtruderMachine>();
    AddCart(node);
    Node& cooker = AddModel(node, "Cooker", Cooker, {RiceMachineX, DeckTop, 0});
    AddModel(cooker, "Key", WindingKey, {0, 1.7, 1.8});
    AddSpout(machine);
    machine.extruder = node.AddChild("Nozzle", Vec3::Up * NozzleHeight).Add<Extruder>();
    machine.machineAnimator = Animator::AddTo(node, Working());
    machine.eyeAnchor = FishStage::AddView(node, {-1.2, 2.8, 1.5}, 26, 33, -47);

    phase.extruderMachine = machine;
    // Measured from the cooker's foot: 4.5 lies between the hopper's floor at 4.3 and its rim at
    // 4.75.
    phase._effectSpawnPoint = cooker.AddChild("Hopper", {0, 4.5, 0});
    phase._effectCreatePoint = machine.extruder->Self();
}
