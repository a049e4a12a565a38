#pragma once

#include "content/fish/Flesh.h"

class Node;
class Slice;

/// Makes `node` a slab of that fish. Its height, length and guide line are still to be set.
Slice& AddSlab(Node& node, FishKind kind);

/// Registers the guide line's template and its burst.
void RegisterGuideLine();
