#pragma once

#include "content/fish/Flesh.h"

class Node;

/// How far a fish's middle hangs above the counter, and how thick the board is that it drops onto.
constexpr float FishHangHeight = 10, FishBoardTop = 0.6f;

/// Makes `root` a fish for the cleaning phase.
void BuildFish(Node& root, FishKind kind);
/// The burst with which a layer of such a fish is cut.
void BuildFilletBurst(Node& root, FishKind kind);
