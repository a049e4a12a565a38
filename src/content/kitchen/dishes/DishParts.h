#pragma once

class ServingDish;

namespace Kitchen {

/// Gives a dish the box in which food counts as inside it, and a landing that squashes its child "Body".
void FitOutDish(ServingDish& dish, float width, float height);

/// An unseen wall round a rim, which keeps noodles and slices in the dish. It faces along the node's z.
void AddGuard(Node& side, Vec3 foot, float width);

/// The inside of a round dish, from its floor to its rim. Each is a radius and a height.
struct Basin {
    Vec2 floor, rim;
};
/// Adds its colliders, and answers the floor's node.
Node& AddBasin(Node& dish, const Basin& basin);

}  // namespace Kitchen
