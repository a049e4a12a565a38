/*
 * Gives a node its mesh and material, reusing a renderer already there.
 */
#include "content/kit/Models.h"

MeshRenderer& SetModel(Node& node, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& renderer = node.GetOrAdd<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}
