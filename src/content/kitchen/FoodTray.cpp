/*
 * Fits the topping rack and the food phase together: rack and camera get the same field of view,
 * and foods go on the layer that the phase's rays look for.
 */
#include "content/kitchen/FoodTray.h"

#include "content/toppings/ToppingRack.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/kitchen/food/FoodPhase.h"
#include "game/kitchen/food/PickBox.h"

namespace {

constexpr float FieldOfView = 50;

int FoodLayer() {
    return Layers::Named("Food");
}

}  // namespace

void Kitchen::BuildFoodTray(PickBox& box) {
    const ToppingRack rack = AddToppingRack(box.Self(), FieldOfView);
    box.foodPositions = rack.slots;
    box.rewardFoodPosition = rack.rewardSlot;
    box.rewardFoodAnimator = rack.rewardAnimator;
    box.adsMediator = rack.offer;
    box.starsVFX = rack.stars;
    box.foodOffset = Vec3::Down;
}

void Kitchen::SetUpFoodPhase(FoodPhase& phase, const char* box, Shot shot) {
    shot.fieldOfView = FieldOfView;
    phase.foodBoxPrefab = box;
    phase._targetCamera = AddCamera(phase.Self(), shot);
    phase.rayMask = LayerMask::Of({FoodLayer()});
}

void Kitchen::AddPickCollider(Node& food) {
    // Dividing by the node's scale cancels it: at scale 0.5 the box is two spacings wide inside
    // the node and one outside. Its base rests on the food's origin.
    const Vec3 size = Vec3::All(RackSlotSpacing) / food.LocalScale();
    food.layer = FoodLayer();
    food.Add<Collider>().SetBox(size, Vec3::Up * (size.y / 2)).SetRayOnly(true);
}
