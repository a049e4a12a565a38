/*
 * Hands a node's mesh, materials and world matrix to the draw list, and can give the renderer a
 * mesh of its own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

MeshRenderer& MeshRenderer::AddTo(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh) mesh = Mesh::Create();
    // Any other holder counts, even a local pointer, and causes a copy.
    if (mesh.use_count() > 1) mesh = mesh->Clone();
    return *mesh;
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    list.AddMesh(mesh, SharedMaterials(), Self().WorldMatrix());
}
