#pragma once

#include "content/kit/Models.h"
#include "game/fish/nigiri/ExtruderShapeData.h"

using RiceType = ExtruderShapeData::ShapeType;

/// The cross-section of a pressed tube.
constexpr float RiceTubeWidth = 1.8f, RiceTubeHeight = 1.3f;

/// Makes a smooth body of that rice, with about `grains` grains standing out where `shows` allows. Stripes run along z.
Shape MadeOfRice(const Shape& body, RiceType type, int grains, int seed, const std::function<bool(Vec3, Vec3)>& shows);

/// Registers the set of each type, with its pieces and effects.
void RegisterRiceShapes();
