/*
 * Gathers vertices and index lists on the CPU and hands them in one go to the mesh of a node made
 * by the constructor. Fill the lists first, then call `Populate`, which uploads them and empties
 * them for the next round. The renderer and its mesh object stay the same between rounds.
 */
#include "game/core/utilities/MeshBuilder.h"

#include "engine/render/MeshRenderer.h"

MeshBuilder::MeshBuilder(std::string name, bool receiveShadows, bool castShadow)
    : renderer(Node::Create(std::move(name)).Add<MeshRenderer>()), triangles(1) {
    renderer->mesh = Mesh::Create();
    renderer->receiveShadows = receiveShadows;
    renderer->castShadows = castShadow;
}

void MeshBuilder::SetParent(AnyNode parent) {
    Node& node = renderer->Self();
    node.SetParent(parent, Keep::Local);
    node.SetLocalPosition(Vec3::Zero).SetLocalRotation({}).SetLocalScale(1);
}

void MeshBuilder::SetMaterial(std::vector<MaterialPtr> materials) {
    renderer->SetMaterials(std::move(materials));
}

void MeshBuilder::Populate() {
    MeshData data;
    data.positions = vertices;
    if (normals.size() == vertices.size()) data.normals = normals;
    if (uvs.size() == vertices.size()) data.uvs = uvs;
    for (const std::vector<uint32_t>& indices : triangles) {
        // Start and count within the one shared index list: sub-meshes of 6 and 3 indices become
        // {0, 6} and {6, 3}. The start has to be read before the append below.
        data.submeshes.push_back({uint32_t(data.indices.size()), uint32_t(indices.size())});
        data.indices.insert(data.indices.end(), indices.begin(), indices.end());
    }
    renderer->mesh->SetData(std::move(data));
    Dispose();
}

void MeshBuilder::Dispose() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    // Only the contents go. The sub-meshes themselves stay, so ids given to `AddTraingle` remain
    // valid.
    for (std::vector<uint32_t>& indices : triangles) indices.clear();
}

MeshRenderer& MeshBuilder::Renderer() const {
    return *renderer;
}
