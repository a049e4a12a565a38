#include "content/toppings/shakers/ToppingFloat.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

/// How deep a piece lies in the liquid, and how thick the unseen floor under it is.
constexpr float Draught = 0.05f, Thickness = 0.4f;

}  // namespace

int ToppingLayer() {
    return Layers::Named("Toppings");
}

void AddToppingFloat(Node& surface, float radius) {
    Node& floor = surface.AddChild("ToppingFloat", {0, -Draught - Thickness / 2, 0});
    floor.layer = Layers::Named("ToppingFloat");
    floor.Add<Collider>().SetCylinder(radius, Thickness);
    for (int layer = 0; layer < Layers::Count; ++layer)
        Physics::SetLayersCollide(floor.layer, layer, layer == ToppingLayer());
}
