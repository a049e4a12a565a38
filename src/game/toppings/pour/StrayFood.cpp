/*
 * Collects food that lands on the table layer and destroys it in one go.
 */
#include "game/toppings/pour/StrayFood.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "game/core/level/Runtime.h"

void StrayFood::NoteLanding(Node& food, const Collider& surface) {
    if (surface.Self().layer == Layers::Named("Table")) Runtime::Instance()._foodDestroyForNextStep.emplace_back(food);
}

void StrayFood::DestroyAll() {
    // Swapping in an empty list means a second call finds nothing to destroy.
    for (const Ref<Node>& food : std::exchange(Runtime::Instance()._foodDestroyForNextStep, {})) Destroy(food);
}
