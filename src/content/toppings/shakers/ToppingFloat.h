#pragma once

class Node;

/// The layer of the pieces that shakers throw.
int ToppingLayer();
/// Has those pieces float on a round surface of liquid, while anything else still sinks through it.
void AddToppingFloat(Node& surface, float radius);
