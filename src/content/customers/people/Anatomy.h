#pragma once

#include "engine/model/Primitives.h"

/// The head and trunk that all people share, and the means to draw on them. Drawings are made in the xy plane,
/// facing +z, and then laid on with `OnFace` or `OnChest`.
namespace Anatomy {

/// With nose and ears, in the head's space.
Shape Head(Color skin);
/// In the figure's space, from the hem at y = 8.2 to the neck at 18.6.
Shape Trunk();

Shape OnFace(const Shape& drawing);
Shape OnChest(const Shape& drawing);

/// A flat patch of colour. A higher layer covers a lower one.
Shape Patch(const Shapes::Outline& outline, Color color, int layer = 0, float gloss = 0.2f);
/// A raised, round-ended line through the points; the radii are spread along it.
Shape Stroke(const Shapes::Outline& points, const std::vector<float>& radii, Color color);
/// A low dome: a button, an eye.
Shape Bead(Vec2 centre, Vec2 radii, Color color, float gloss = 0.5f, int sides = 8);

}  // namespace Anatomy
