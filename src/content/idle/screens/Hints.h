#pragma once

#include "content/core/ui/Controls.h"

/// What the restaurant's tutorials are made of.
namespace Hints {

/// A card with a text, this far below the top of the screen.
Node& Card(AnyNode parent, float fromTop, std::string key);
/// A hand that taps at `offset` from the node that it answers.
Node& TappingHand(AnyNode parent, Vec2 offset, float lean = 0);
/// An arrow that bobs under a point, given from the screen's top left.
void ArrowUpAt(AnyNode parent, Vec2 point);

}  // namespace Hints
