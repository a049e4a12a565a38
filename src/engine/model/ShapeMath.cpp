/*
 * Does the vertex arithmetic behind the mesh operations: blending two vertices, sharing out bone
 * weights, and giving positions a ramp or noise value.
 */
#include "engine/model/ShapeMath.h"

#include <algorithm>

namespace {

void AddWeight(Shape::Vertex& vertex, uint8_t bone, float weight) {
    if (weight <= 0) return;
    for (size_t i = 0; i < vertex.bones.size(); ++i) {
        if (vertex.bones[i] != bone) continue;
        vertex.weights[i] += weight;
        return;
    }
    const auto lightest = std::ranges::min_element(vertex.weights);
    // The lightest slot changes owner but keeps its weight, so the sum stays whole: a slot of 0.1
    // that takes in 0.2 holds 0.3 for the new bone.
    vertex.bones[lightest - vertex.weights.begin()] = bone;
    *lightest += weight;
}

}  // namespace

void GiveWeight(Shape::Vertex& vertex, int bone, float share) {
    for (float& weight : vertex.weights) weight *= 1 - share;
    AddWeight(vertex, static_cast<uint8_t>(bone), share);
}

Shape::Vertex BlendVertices(const Shape::Vertex& from, const Shape::Vertex& to, float t) {
    Shape::Vertex blend = from;
    blend.position = Math::Mix(from.position, to.position, t);
    blend.normal = Math::Mix(from.normal, to.normal, t).Normalized();
    blend.uv = Math::Mix(from.uv, to.uv, t);
    blend.color = Math::Mix(from.color, to.color, t);
    blend.gloss = Math::Mix(from.gloss, to.gloss, t);
    for (float& weight : blend.weights) weight *= 1 - t;
    for (size_t i = 0; i < to.bones.size(); ++i) AddWeight(blend, to.bones[i], to.weights[i] * t);
    return blend;
}

float RampAlong(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 axis = to - from;
    // `from` and `to` must differ, as the squared length of the axis is the divisor. A quarter of
    // the way along gives 0.0625 * 2.5 = 0.156.
    const float t = std::clamp(Vec3::Dot(point - from, axis) / Vec3::Dot(axis, axis), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The seed moves the point along x, to another stretch of the same noise.
float NoiseAt(Vec3 point, int seed) {
    return Math::Noise(point.x + seed * 17.31f, point.y + 5.27f, point.z + 9.43f);
}
