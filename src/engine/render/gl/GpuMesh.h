#pragma once

#include "engine/render/frame/PackedVertex.h"
#include "engine/render/gl/GlName.h"

/// Vertices and indices on the GPU.
struct GpuMesh {
    /// The mesh's buffers, brought up to date.
    static const GpuMesh& Of(const Mesh& mesh);

    void Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices);
    /// Makes them the source of the next draws.
    void Bind() const;
    /// The same with the mesh's thinned shadow caster for indices.
    static void BindForShadow(const Mesh& mesh);

    GlName vertexBuffer{GlName::Kind::Buffer};
    GlName indexBuffer{GlName::Kind::Buffer};
    unsigned version = 0;
    GlName shadowIndexBuffer{GlName::Kind::Buffer};
    bool hasShadowIndices = false;
};
