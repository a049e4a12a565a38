/*
 * Builds the folding box dish and registers it as a template. NoodleBox() stands four leaning
 * walls on a square base, and AddSide() gives each wall a flap on its rim and a two-bone rig whose
 * targets are empty pose nodes. The rigs go to a WokTransformer on the root, together with the
 * settle depth that the raised floor is sized for. Walls and flaps are modelled flat and hinged at
 * the origin, so they fold by turning their nodes.
 */
#include "content/kit/Models.h"
#include "content/kitchen/Templates.h"
#include "content/kitchen/dishes/DishParts.h"
#include "engine/physics/Collider.h"
#include "game/kitchen/box/WokIK.h"
#include "game/kitchen/box/WokTransformer.h"
#include "game/kitchen/dishes/Wok.h"

using namespace Shapes;

namespace {

constexpr int Sides = 4;
/// Half widths.
constexpr float Bottom = 2.35f, Top = 3.15f;
// Length and lean follow from the widths and the height: sqrt(0.8 * 0.8 + 4.8 * 4.8) = 4.866 and
// atan(0.8 / 4.8) = 9.46 degrees. Change them together, or the leaning walls no longer meet at the
// corners.
constexpr float Height = 4.8f, WallLength = 4.866f, Lean = 9.46f;
constexpr float Card = 0.12f;
/// The food lies on a raised floor, so that it shows over the rim.
constexpr float FloorHeight = 2.9f, SettleDepth = 1.5f;
constexpr float FlapLength = 3.6f, FlapOpen = 62;
constexpr Color Paper = Palette::Porcelain, Print = Palette::LanternRed;

constexpr float HalfWidthAt(float height) {
    return Math::Mix(Bottom, Top, height / Height);
}

/// A steaming bowl in a red disc, standing in the xy plane.
Shape Emblem() {
    const Shape disc = Extrude(Circle(1.3f, 20), 0.04f).Paint(Print);
    // Thicker than the disc, 0.08 against 0.04, so that it stands out from the disc's face.
    const Shape bowl =
        Extrude(SmoothLoop({{-0.8, -0.05}, {0, -0.02}, {0.8, -0.05}, {0.5, -0.65}, {0, -0.8}, {-0.5, -0.65}}), 0.08f);
    const Shape steam =
        Tube({{0, 0.2, 0}, {0.09, 0.42, 0}, {-0.07, 0.62, 0}, {0.02, 0.82, 0}}, 0.06f, 4, 2).Row(3, {0.38, 0, 0});
    return disc + (bowl + steam).Paint(Paper);
}

/// Hinged at the origin, with its outside towards +z.
Shape Wall() {
    const Outline outline{{-Bottom, 0}, {Bottom, 0}, {Top, WallLength}, {-Top, WallLength}};
    const Shape card = Extrude(outline, Card, 0.04f, 1).Paint(Paper, 0.3f).PaintIn(Below(0.55f), Print);
    // One post per wall is enough, as the neighbouring wall brings the one for the other corner.
    const Shape corner = Capsule({Bottom, 0.05, 0}, {Top, WallLength, 0}, 0.09f, 6).Paint(Print);
    const Shape fold = Capsule({-Top, WallLength, 0}, {Top, WallLength, 0}, 0.09f, 6).Paint(Print);
    return card + corner + fold + Emblem().Move(0, 2.3f, Card / 2 + 0.01f);
}

/// Each flap lies one card's thickness above the one folded before it.
Shape Flap(int index) {
    constexpr float Thickness = 0.06f;
    const Outline outline =
        RoundedLoop({{-Top, -0.1}, {Top, -0.1}, {Top - 1.3, FlapLength}, {1.3 - Top, FlapLength}}, 0.55f, 3);
    const Shape sheet = Extrude(outline, Thickness).Paint(Paper, 0.3f);
    // The coloured tip is on the inside, so that the closed lid is plain.
    Shape card = sheet + sheet.Keep(Above(FlapLength - 0.4f)).Scale(1, 1, 0.2f).Move(0, 0, -Thickness / 2).Paint(Print);
    // The flap with the highest index ends on top of the closed lid, so it alone carries the
    // emblem.
    if (index == Sides - 1) card += Emblem().Scale(0.95f, 0.95f, 1).Turn(0, 0, 90).Move(0, 1.7f, Thickness / 2);
    return card.Move(0, 0, Thickness * float(index));
}

Shape Base() {
    return Slab(RoundedRect(2 * Bottom, 2 * Bottom, 0.05f, 1), Card).OnFloor().Paint(Print);
}

/// Narrow enough to stay within the walls when it has sunk.
Shape RaisedFloor() {
    // At height 2.9 - 1.5 = 1.4 the half width is 2.35 + 0.8 * 1.4 / 4.8 = 2.58, which makes the
    // floor about 5.17 wide.
    const float width = 2 * HalfWidthAt(FloorHeight - SettleDepth);
    return Flat(RoundedRect(width, width, 0.05f, 1)).Paint(Color::Hex(0xE2B070));
}

Node& Pose(Node& parent, float degrees) {
    return parent.AddChild("Pose", {}, {degrees, 0, 0});
}

WokIK& AddSide(Node& pivot, int index) {
    Node& side = pivot.AddChild("Side", {}, {0, 90 - 90.0 * index, 0});
    Node& wall = AddModel(side, "Wall", Wall, {0, 0, Bottom}).SetLocalEuler({Lean, 0, 0});
    // A plain box as wide as the rim. It reaches past the tapered wall near the base, so
    // neighbouring colliders overlap there and leave no gap at the corners.
    wall.Add<Collider>().SetBox({2 * Top, WallLength, 0.2}, {0, WallLength / 2, 0});
    Kitchen::AddGuard(side, {0, Height, Top - 0.1}, 2 * Top);
    Node& flap =
        AddModel(wall, "Flap", [index] { return Flap(index); }, {0, WallLength, 0}).SetLocalEuler({FlapOpen, 0, 0});

    auto& rig = side.Add<WokIK>();
    rig.bones.resize(2);
    rig.bones[0].bone = wall;
    rig.bones[0].boneTarget = Pose(side, Lean);
    rig.bones[1].bone = flap;
    // An angle in the wall's own frame, like the flap's starting angle. The wall's lean cancels
    // out, 9.46 - 9.46 - 90 = -90, so the closed flap lies level over the box.
    rig.bones[1].boneTarget = Pose(side, -Lean - 90);
    rig.bones[1].boneFirstTarget = Pose(side, FlapOpen);
    return rig;
}

void NoodleBox(Node& root) {
    Node& pivot = AddModel(root.AddChild("Body"), "Pivot", Base);
    Node& floor = AddModel(pivot, "Floor", RaisedFloor, Vec3::Up * FloorHeight);
    const float width = 2 * HalfWidthAt(FloorHeight);
    // The box is 1 high and centred 0.5 down, so its top is level with the visible floor.
    floor.Add<Collider>().SetBox({width, 1, width}, Vec3::Down * 0.5f);

    auto& transformer = root.Add<WokTransformer>();
    transformer._centerPoint = pivot;
    transformer.settleDepth = SettleDepth;
    transformer._closeBordersOnStart = true;
    for (int side = 0; side < Sides; ++side) {
        // The side's yaw, 90 - 90 * side, and that of its turn node, 90 * side, add up to 90 for
        // each index. Both lists are filled in the same pass to keep the indices matched.
        transformer._wokBordersIK.emplace_back(AddSide(pivot, side));
        transformer._rotatePositions.emplace_back(root.AddChild("Turn", {}, {0, 90.0 * side, 0}));
    }
    Kitchen::FitOutDish(root.Add<Wok>(), 2 * Top, Height + 0.8f);
}

}  // namespace

void Kitchen::RegisterNoodleBox() {
    Resources::RegisterTemplate("Kitchen/Dishes/Box", NoodleBox);
}
