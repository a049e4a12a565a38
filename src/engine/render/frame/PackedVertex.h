#pragma once

#include "engine/render/Image.h"
#include "engine/render/Mesh.h"

#include <span>

/// The one vertex layout on the GPU.
struct PackedVertex {
    Vec3 position;
    std::array<std::int16_t, 4> normalAndGloss{};
    Vec2 uv;
    Pixel color;
};

/// Appends a mesh's vertices with the given positions and normals, filling in what the mesh leaves out.
void PackVertices(const MeshData& mesh, std::span<const Vec3> positions, std::span<const Vec3> normals,
                  std::vector<PackedVertex>& packed);

std::array<std::int16_t, 4> PackNormal(Vec3 normal, float gloss);
