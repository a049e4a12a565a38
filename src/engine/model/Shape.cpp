/*
 * Places, joins, deforms and binds triangle surfaces, mostly by changing a copy of the whole
 * shape; operator+= and AddTriangle change the shape itself. Triangles refer to vertices by index,
 * so joining shifts the indices. Winding and normals have to agree, so whatever mirrors or inverts
 * a shape changes both. Bend, Taper, Twist and Lumpy only supply a point function to Warp, which
 * works out the new normals.
 */
#include "engine/model/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/model/ShapeMath.h"

Shape Shape::Move(Vec3 offset) const {
    Shape moved = *this;
    for (Vertex& vertex : moved.vertices) vertex.position += offset;
    return moved;
}

Shape Shape::Turn(Quat rotation) const {
    Shape turned = *this;
    for (Vertex& vertex : turned.vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return turned;
}

Shape Shape::Turn(float x, float y, float z) const {
    return Turn(Quat::Euler(x, y, z));
}

Shape Shape::Aim(Vec3 direction) const {
    return Turn(Quat::FromTo(Vec3::Up, direction.Normalized()));
}

Shape Shape::Scale(Vec3 factors) const {
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    // Normals need the inverse of the factors. Cofactors are that inverse times the determinant,
    // so a single factor of 0 causes no division by zero, and a negative determinant is undone by
    // the sign below. Factors (2, 1, 1) give (1, 2, 2): stretching x weakens the normal's x.
    const Vec3 cofactors{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y};
    const Vec3 normalFactors =
        (cofactors / factors.Length() / factors.Length()).Normalized() * (mirrors ? -1.0f : 1.0f);
    Shape scaled = *this;
    for (Vertex& vertex : scaled.vertices) {
        vertex.position = vertex.position * factors;
        vertex.normal = (vertex.normal * normalFactors).Normalized();
    }
    if (mirrors) {
        for (Triangle& triangle : scaled.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return scaled;
}

Shape Shape::OnFloor(float y) const {
    return Move(0, y - Extent().min.y, 0);
}

Shape Shape::Fit(float size) const {
    const Bounds bounds = Extent();
    const Vec3 sides = bounds.Size();
    const float longest = std::max({sides.x, sides.y, sides.z});
    // Centring comes first because Scale works about the origin. A shape without size is returned
    // as it is.
    return longest > 0 ? Move(-bounds.Center()).Scale(size / longest) : *this;
}

Shape& Shape::operator+=(const Shape& other) {
    // Appending a shape to itself would read from lists while they grow, so a copy is taken first.
    if (&other == this) return *this += Shape(other);
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        for (uint32_t& corner : triangle.corners) corner += first;
        triangles.push_back(triangle);
    }
    return *this;
}

Shape Shape::Mirrored() const {
    return *this + Scale(-1, 1, 1);
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape row;
    // Three copies stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
    for (int i = 0; i < count; ++i) row += Move(step * (i - (count - 1) * 0.5f));
    return row;
}

Shape Shape::Ring(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += Turn(0, 360.0f * i / count, 0);
    return ring;
}

Shape Shape::Warp(const std::function<Vec3(Vec3)>& function) const {
    const float probe = std::max(Extent().Size().Length() * 1e-3f, 1e-4f);
    Shape warped = *this;
    for (Vertex& vertex : warped.vertices) {
        // The helper axis changes near vertical normals, where a cross product with up would
        // vanish. The order of the two tangents makes their cross product the old normal, so a
        // function that changes nothing keeps it.
        const Vec3 across =
            Vec3::Cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? Vec3::Up : Vec3::Right).Normalized();
        const Vec3 along = Vec3::Cross(vertex.normal, across);
        const Vec3 moved = function(vertex.position);
        const Vec3 normal = Vec3::Cross((function(vertex.position + across * probe) - moved) / probe,
                                        (function(vertex.position + along * probe) - moved) / probe);
        vertex.position = moved;
        // Where the function squeezes the surface to a line or a point, the old normal stays.
        if (normal.Length() > 1e-4f) vertex.normal = normal.Normalized();
    }
    return warped;
}

// Length along x is kept at y = 0: with radius 10, (5, 0, 0) goes 0.5 radians round to about
// (4.79, -1.22, 0). The radius must not be 0.
Shape Shape::Bend(float radius) const {
    return Warp([radius](Vec3 point) {
        const float angle = point.x / radius;
        const float distance = radius + point.y;
        return Vec3{std::sin(angle) * distance, std::cos(angle) * distance - radius, point.z};
    });
}

Shape Shape::Taper(float bottom, float top) const {
    const Bounds bounds = Extent();
    return Warp([&](Vec3 point) {
        const float factor = bottom + (top - bottom) * (point.y - bounds.min.y) / bounds.Size().y;
        return Vec3{point.x * factor, point.y, point.z * factor};
    });
}

Shape Shape::Twist(float degreesPerUnit) const {
    return Warp([degreesPerUnit](Vec3 point) { return Quat::Euler(0, point.y * degreesPerUnit, 0) * point; });
}

Shape Shape::Lumpy(float amount, float size, int seed) const {
    return Warp([=](Vec3 point) {
        // Three noise channels for each seed, so seed 0 uses 0 to 2 and seed 1 uses 3 to 5.
        const auto push = [&](int axis) { return NoiseAt(point / size, seed * 3 + axis); };
        return point + Vec3{push(0), push(1), push(2)} * amount;
    });
}

Shape Shape::Inverted() const {
    Shape inverted = *this;
    for (Vertex& vertex : inverted.vertices) vertex.normal = -vertex.normal;
    for (Triangle& triangle : inverted.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return inverted;
}

Shape Shape::TwoSided() const {
    return *this + Inverted();
}

Shape Shape::Faceted() const {
    // Corners are copied so that no two triangles share a vertex and its normal. The flat normal
    // follows the winding, and triangles are added directly to keep their slot.
    Shape faceted;
    for (const Triangle& triangle : triangles) {
        const auto at = [&](int corner) { return vertices[triangle.corners[corner]].position; };
        const Vec3 normal = Vec3::Cross((at(1) - at(0)).Normalized(), (at(2) - at(0)).Normalized()).Normalized();
        const auto first = static_cast<uint32_t>(faceted.vertices.size());
        for (uint32_t corner : triangle.corners) faceted.vertices.emplace_back(vertices[corner]).normal = normal;
        faceted.triangles.push_back({{first, first + 1, first + 2}, triangle.slot});
    }
    return faceted;
}

Shape Shape::Bone(int bone) const {
    Shape bound = *this;
    for (Vertex& vertex : bound.vertices) {
        // Bone numbers must fit in 8 bits, 0 to 255.
        vertex.bones = {static_cast<uint8_t>(bone), 0, 0, 0};
        vertex.weights = {1, 0, 0, 0};
    }
    return bound;
}

Shape Shape::Skin(int bone, Vec3 from, Vec3 to) const {
    return Skin(bone, [=](Vec3 point) { return RampAlong(point, from, to); });
}

Shape Shape::Skin(int bone, const std::function<float(Vec3)>& share) const {
    Shape skinned = *this;
    for (Vertex& vertex : skinned.vertices) GiveWeight(vertex, bone, std::clamp(share(vertex.position), 0.0f, 1.0f));
    return skinned;
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 first = vertices[b].position - vertices[a].position;
    const Vec3 second = vertices[c].position - vertices[a].position;
    const Vec3 facing = Vec3::Cross(first, second);
    // Twice the area is compared with the squared edge lengths, so the test does not depend on the
    // shape's size. It also removes the collapsed quads that Grid makes at poles and creases.
    if (facing.Length() <= 1e-6f * (Vec3::Dot(first, first) + Vec3::Dot(second, second))) return;
    if (Vec3::Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.push_back({{a, b, c}});
}
