#pragma once

#include "engine/model/Shape.h"

/// The surface where a distance field is zero, found on a grid of `cells` along the longest side of `bounds` and
/// reduced to about `triangles`. The field must not overstate distances by more than half.
Shape MeshField(const Shape::Region& distance, Bounds bounds, int cells, int triangles);

/// The direction in which the field grows, measured over `probe` units.
Vec3 FieldNormal(const Shape::Region& distance, Vec3 point, float probe);
