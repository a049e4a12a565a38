#pragma once

#include "engine/model/Shape.h"

/// Gives `bone` the `share` (0 to 1) of the vertex, taking it evenly from the bones that held it.
void GiveWeight(Shape::Vertex& vertex, int bone, float share);

/// The vertex a fraction `t` of the way along an edge.
Shape::Vertex BlendVertices(const Shape::Vertex& from, const Shape::Vertex& to, float t);

/// 0 before `from`, 1 after `to`, and a smooth rise between them.
float RampAlong(Vec3 point, Vec3 from, Vec3 to);

/// Smooth noise from -1 to 1, different for each seed.
float NoiseAt(Vec3 point, int seed);
