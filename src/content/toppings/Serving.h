#pragma once

#include "engine/Core.h"

class Camera;
class SouceSurving;

/// Every plate is about this large, and food lies on it at `Tableware::PlateTop`.
constexpr float ServingPlateRadius = 6;

/// The view of a plate at the parent's origin, with the whole customer behind it.
Camera& AddServingView(Node& parent);
/// Gives a topping phase its closer view of that plate.
void AddPlatedView(Node& phase);
/// Gives a serving phase the step that drops the sauce dishes.
SouceSurving& AddSouceSurving(Node& node);
/// Makes the node the house plate, with its colliders. It answers the places of the sauce dishes.
std::vector<Ref<Node>> AddDefaultPlate(Node& node);
/// The surface that toppings land on, and an unseen fence round it that keeps them from bouncing off.
void AddPlateColliders(Node& plate);
/// Three places on the side of a plate that faces the cook.
std::vector<Ref<Node>> AddSaucePlaces(Node& plate);

void RegisterSauceDishes();
