/*
 * Wraps a shape builder in a deferred mesh under a shared key, and converts a finished shape into
 * the separate arrays of mesh data.
 */
#include "engine/model/SharedMesh.h"

#include <algorithm>

#include "engine/scene/Resources.h"

MeshPtr SharedMesh(const std::string& key, std::function<Shape()> builder) {
    // The inner lambda holds a copy of the builder, because it may outlive this call.
    return Resources::Shared("Shape/" + key,
                             [&] { return Mesh::Deferred([builder] { return builder().ToMeshData(); }); });
}

MeshData Shape::ToMeshData() const {
    // Bone weights are written for all vertices or for none.
    const bool isSkinned =
        std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.bones != Vertex{}.bones; });
    MeshData data;
    for (const Vertex& vertex : vertices) {
        data.positions.push_back(vertex.position);
        data.normals.push_back(vertex.normal == Vec3::Zero ? Vec3::Up : vertex.normal);
        data.uvs.push_back(vertex.uv);
        data.colors.push_back(vertex.color);
        data.gloss.push_back(vertex.gloss);
        if (isSkinned) data.boneWeights.push_back({vertex.bones, vertex.weights});
    }
    const int lastSlot = triangles.empty() ? 0 : std::ranges::max(triangles, {}, &Triangle::slot).slot;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        const auto first = static_cast<uint32_t>(data.indices.size());
        for (const Triangle& triangle : triangles) {
            if (triangle.slot == slot)
                data.indices.insert(data.indices.end(), triangle.corners.begin(), triangle.corners.end());
        }
        // A slot without triangles still gets a range, so that a submesh's index equals its slot.
        // Two triangles in slot 0 and one in slot 2 give {0, 6}, {6, 0} and {6, 3}.
        if (lastSlot > 0) data.submeshes.push_back({first, static_cast<uint32_t>(data.indices.size()) - first});
    }
    return data;
}
