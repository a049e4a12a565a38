/*
 * Gives a round dish what its model lacks: a ring of wall and guard colliders about a floor, a box
 * for its bounds and a landing animation.
 */
#include "content/kitchen/dishes/DishParts.h"

#include "content/kit/Models.h"
#include "content/kitchen/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/kitchen/dishes/ServingDish.h"

namespace {

constexpr int BasinSides = 10;
constexpr float WallThickness = 0.4f, FloorThickness = 0.8f, GuardHeight = 6, GuardThickness = 1.5f;

}  // namespace

void Kitchen::FitOutDish(ServingDish& dish, float width, float height) {
    const auto inside = [width, height] { return Shapes::Box({width, height, width}, 0.01f, 1).OnFloor(); };
    dish.boundingBoxMR = SetModel(dish.Self().AddChild("Inside"), inside);
    dish.boundingBoxMR->SetEnabled(false);

    AnimatorController controller;
    controller.Add(AnimationClip("Idle").Loop());
    const auto landing = AnimationClip("Fall", 0.4f).Squash("Body", {{0, 1}, {0.07, 0.8}, {0.22, 1.08}, {0.36, 1}});
    controller.AddTriggered("fall", landing, "Idle");
    Animator::AddTo(dish.Self(), controller);
}

void Kitchen::AddGuard(Node& side, Vec3 foot, float width) {
    Node& guard = side.AddChild("Guard", foot);
    guard.layer = GuardLayer();
    // The box reaches from the side node's level to 6 above the rim: with a foot at 4.2 it is 10.2
    // high, centred 0.9 above the foot. Its inner face is on the rim, and without friction food
    // slides down it.
    guard.Add<Collider>()
        .SetBox({width + GuardThickness, GuardHeight + foot.y, GuardThickness},
                {0, (GuardHeight - foot.y) / 2, GuardThickness / 2})
        .SetMaterial({.friction = 0});
}

Node& Kitchen::AddBasin(Node& dish, const Basin& basin) {
    const Vec2 slope = basin.rim - basin.floor;
    // Ten flat sides round a radius of 4.15 must be 2.70 wide to meet. A tenth of the circle is
    // only 2.61, so the factor of 1.1 closes the corners.
    const float width = Math::Tau * basin.rim.x / BasinSides * 1.1f;
    for (int i = 0; i < BasinSides; ++i) {
        Node& side = dish.AddChild("Side", {}, {0, 360.f * float(i) / BasinSides, 0});
        const Vec3 lean{std::atan2(slope.x, slope.y) * Math::RadToDeg, 0, 0};
        side.AddChild("Wall", {0, basin.floor.y, basin.floor.x}, lean)
            .Add<Collider>()
            .SetBox({width, slope.Length(), WallThickness}, {0, slope.Length() / 2, WallThickness / 2});
        AddGuard(side, {0, basin.rim.y, basin.rim.x}, width);
    }
    // Lowered by half its thickness, so that its top is at the basin's floor height.
    Node& floor = dish.AddChild("Floor", Vec3::Up * (basin.floor.y - FloorThickness / 2));
    floor.Add<Collider>().SetCylinder(basin.floor.x + WallThickness, FloorThickness);
    return floor;
}
