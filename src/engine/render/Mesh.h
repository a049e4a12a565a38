#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The bones that move one vertex. The weights sum to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// What is added to every vertex at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;  ///< Optional.
};

/// A run of indices drawn with one material.
struct Submesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles on the CPU. Each per-vertex list but `positions` may be empty. A triangle (a, b, c) faces along
/// Cross(b - a, c - a), so it is clockwise when seen from the front.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Any length but zero.
    std::vector<Vec2> uvs;      ///< (0, 0) is the bottom left of a texture.
    /// sRGB. Alpha is baked occlusion (1 = open) under a lit material and opacity under an unlit one.
    std::vector<Color> colors;
    std::vector<float> gloss;  ///< 0..1, times the material's, so that one mesh can mix cloth and eyes.
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;  ///< Empty stands for one that holds every index.

    std::vector<BoneWeights> boneWeights;
    std::vector<Affine> bindPoses;  ///< For each bone, from the mesh's space to the bone's at rest.
    std::vector<BlendShape> blendShapes;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int SubmeshCount() const;
    Submesh SubmeshAt(int index) const;
    Bounds CalculateBounds() const;
    /// Smooth normals from the triangles, weighted by area.
    void RecalculateNormals();
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;
struct GpuMesh;
template <class T>
class Lazy;

/// Indices that show much the same as a mesh's own with fewer triangles, and each submesh's run of them.
struct ThinnedIndices {
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> runs;
};

/// Geometry that renderers share. It goes to the GPU when it is first drawn, and again after a change.
class Mesh {
public:
    static MeshPtr Create(MeshData data = {});
    /// Built on a worker thread when the game draws, else at first access. The builder must be a pure function.
    static MeshPtr Deferred(std::function<MeshData()> builder);

    MeshPtr Clone() const;

    /// Waits for a deferred mesh.
    const MeshData& Data() const;
    /// For changing the mesh in place. Call it anew for each change.
    MeshData& Edit();
    void SetData(MeshData data);
    /// False while a worker thread has still to build it; asking moves it to the head of the queue.
    bool IsReady() const;

    /// The box used for culling: the vertices' own, unless one was set.
    Bounds LocalBounds() const;
    /// For meshes that a shader moves.
    void SetBounds(const Bounds& bounds) { customBounds = bounds; }
    /// Made when first asked with `make`. Null for a mesh that has been changed, since it may change every frame.
    /// Thinned across its seams, since a shadow has none.
    const ThinnedIndices* ThinnedShadowCaster(bool make = true) const;
    /// For where it shows small. Thinned only within its seams, so that its colours and creases stay. Made when first
    /// asked with `make`; null for a mesh that has been changed, and for one that would keep most of its triangles.
    const ThinnedIndices* ThinnedForDistance(bool make = true) const;
    /// Whether asking for it with `make` would do the work.
    bool MustThinForDistance() const { return version == 1 && !distantCopy; }

    explicit Mesh(std::shared_ptr<Lazy<MeshData>> content);

private:
    friend struct GpuMesh;

    std::shared_ptr<Lazy<MeshData>> content;
    std::optional<Bounds> customBounds;
    mutable std::optional<Bounds> vertexBounds;
    mutable std::shared_ptr<GpuMesh> gpu;
    mutable std::unique_ptr<ThinnedIndices> shadowCaster;
    mutable std::unique_ptr<ThinnedIndices> distantCopy;  ///< Without runs when it would gain too little.
    unsigned version = 1;
};
