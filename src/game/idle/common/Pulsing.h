#pragma once

#include "engine/Core.h"

/// Draws the eye to a node with two beats and a rest, over and over, while it exists and `goesOn`, if given, holds.
Task Pulsing(Ref<Node> node, std::function<bool()> goesOn = {});
