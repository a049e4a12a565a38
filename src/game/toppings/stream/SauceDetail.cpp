/*
 * Merges transformed copies of one layer's mesh into a single mesh; SetLayer must supply the piece
 * before PopulateMesh.
 */
#include "game/toppings/stream/SauceDetail.h"

#include "engine/render/MeshRenderer.h"

void SauceDetail::SetLayer(const SauceDetailLayer& layer) {
    Self().GetOrAdd<MeshRenderer>().SetMaterial(layer.material);
    if (layer.mesh) piece = layer.mesh->Data();
}

void SauceDetail::PopulateMesh(std::span<const Affine> matrices) {
    MeshData all;
    for (const Affine& matrix : matrices) {
        // Each copy's indices shift by the vertices already present: with a four-vertex piece, the
        // second copy starts at 4.
        const auto first = uint32_t(all.positions.size());
        for (const Vec3 position : piece.positions) all.positions.push_back(matrix.Point(position));
        for (const uint32_t index : piece.indices) all.indices.push_back(first + index);
    }
    all.RecalculateNormals();
    Self().GetOrAdd<MeshRenderer>().OwnMesh().SetData(std::move(all));
}
