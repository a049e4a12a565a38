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
    /// The same with its copy thinned for distance.
    static void BindForDistance(const Mesh& mesh);

    GlName vertexBuffer{GlName::Kind::Buffer};
    GlName indexBuffer{GlName::Kind::Buffer};
    unsigned version = 0;
    struct ThinnedBuffer {
        /// Binds it, filled first if need be; leaves the mesh's own indices bound when there is no thinned copy.
        void Bind(const ThinnedIndices* thinned);

        GlName buffer{GlName::Kind::Buffer};
        bool isFilled = false;
    };
    ThinnedBuffer shadowIndices;
    ThinnedBuffer distantIndices;
};
