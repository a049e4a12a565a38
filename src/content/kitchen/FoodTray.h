#pragma once

#include "content/kitchen/Staging.h"

class FoodPhase;
class PickBox;

namespace Kitchen {

/// Builds the box on its node: two slots, and one with the advert's mark. It is made to hang under the camera.
void BuildFoodTray(PickBox& box);
/// Sets the phase's box, and a camera whose lens suits that.
void SetUpFoodPhase(FoodPhase& phase, const char* box, Shot shot);
/// Lets a food be picked anywhere in its slot. Call it once the root has its scale.
void AddPickCollider(Node& food);

}  // namespace Kitchen
