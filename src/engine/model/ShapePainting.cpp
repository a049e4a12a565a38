/*
 * Sets the colour, gloss, texture coordinates and slots of a shape, and returns a changed copy
 * each time. The vertex methods go through EachVertex, which takes the shape by value and so works
 * on its own copy. Gradual colouring goes through Tint, where a share of 0 keeps the old colour
 * and 1 replaces it. BoxUv also regroups the mesh, since it separates the triangles by direction
 * and joins the parts again.
 */
#include <algorithm>
#include <cmath>

#include "engine/model/Shape.h"
#include "engine/model/ShapeMath.h"

namespace {

template <class Change>
Shape EachVertex(Shape shape, Change change) {
    for (Shape::Vertex& vertex : shape.vertices) change(vertex);
    return shape;
}

template <class Share>
Shape Tint(const Shape& shape, Color color, Share share) {
    return EachVertex(shape, [&](Shape::Vertex& vertex) {
        vertex.color = Math::Mix(vertex.color, color, std::clamp(share(vertex.position), 0.0f, 1.0f));
    });
}

}  // namespace

Shape Shape::Paint(Color color, float gloss) const {
    return EachVertex(*this, [&](Vertex& vertex) {
        vertex.color = color;
        vertex.gloss = gloss;
    });
}

Shape Shape::Paint(const std::function<Color(Vec3)>& colorAt) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.color = colorAt(vertex.position); });
}

Shape Shape::Fade(Vec3 from, Vec3 to, Color color) const {
    return Tint(*this, color, [&](Vec3 point) { return RampAlong(point, from, to); });
}

// The share is 0.75 at half the radius and 0 from the radius on, where Tint clamps the negative
// values.
Shape Shape::Blush(Vec3 centre, float radius, Color color) const {
    return Tint(*this, color,
                [&](Vec3 point) { return 1 - Vec3::Dot(point - centre, point - centre) / (radius * radius); });
}

Shape Shape::Mottle(Color color, float size, int seed) const {
    // Noise below -0.25 leaves the old colour, and noise above about 0.58 gives the new one in
    // full.
    return Tint(*this, color, [&](Vec3 point) { return NoiseAt(point / size, seed) * 1.2f + 0.3f; });
}

Shape Shape::Glossy(float gloss) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.gloss = gloss; });
}

Shape Shape::PlanarUv(Vec3 uAxis, Vec3 vAxis, Vec2 offset) const {
    return EachVertex(*this, [&](Vertex& vertex) {
        // The length of an axis sets the scale: with a length of 0.25, one unit of uv spans four
        // units of the shape.
        vertex.uv = Vec2{Vec3::Dot(vertex.position, uAxis), Vec3::Dot(vertex.position, vAxis)} + offset;
    });
}

Shape Shape::BoxUv(float tileSize) const {
    // Each triangle takes one projection, so vertices on a change of axis are doubled.
    const auto facingAxis = [&](const Triangle& triangle) {
        Vec3 normal;
        for (uint32_t corner : triangle.corners) normal += vertices[corner].normal;
        // Ties go to y, then to z. The sum needs no normalising, since its parts are just compared
        // with each other.
        if (std::abs(normal.y) >= std::max(std::abs(normal.x), std::abs(normal.z))) return 0;
        return std::abs(normal.z) >= std::abs(normal.x) ? 1 : 2;
    };
    // Listed in the order of the numbers that `facingAxis` returns: y, z, x.
    const std::pair<Vec3, Vec3> projections[] = {
        {Vec3::Right, Vec3::Forward}, {Vec3::Right, Vec3::Up}, {Vec3::Forward, Vec3::Up}};
    Shape mapped;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<bool> facing;
        for (const Triangle& triangle : triangles) facing.push_back(facingAxis(triangle) == axis);
        mapped +=
            Select(facing, true).PlanarUv(projections[axis].first / tileSize, projections[axis].second / tileSize);
    }
    return mapped;
}

Shape Shape::Slot(int slot) const {
    Shape assigned = *this;
    for (Triangle& triangle : assigned.triangles) triangle.slot = slot;
    return assigned;
}
