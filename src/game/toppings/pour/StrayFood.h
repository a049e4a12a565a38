#pragma once

class Collider;
class Node;

/// Toppings that missed the dish. The runtime lists them until the pour phase ends.
namespace StrayFood {

/// Lists the food if what it landed on is the counter.
void NoteLanding(Node& food, const Collider& surface);
void DestroyAll();

}  // namespace StrayFood
