/*
 * Holds geometry that may still be waiting to be built, and derives normals, boxes and thinned
 * index lists from it. Data waits for the content; Edit, which SetData also uses, raises the
 * version and drops the cached box. The thinned lists are handed out only at version 1, so they
 * never describe changed vertices. Boxes and thinned lists are cached in mutable members, so even
 * const calls may write to the mesh.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Lazy.h"

#include <meshoptimizer.h>

int MeshData::SubmeshCount() const {
    return submeshes.empty() ? 1 : static_cast<int>(submeshes.size());
}

Submesh MeshData::SubmeshAt(int index) const {
    return submeshes.empty() ? Submesh{0, static_cast<std::uint32_t>(indices.size())} : submeshes.at(index);
}

Bounds MeshData::CalculateBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Encapsulate(position);
    return bounds;
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3::Zero);
    // Indices left over at the end that do not make a whole triangle are skipped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = positions[indices[i]];
        // Left unnormalized on purpose: its length is twice the triangle's area, which gives the
        // weighting when the corners add it up.
        const Vec3 normal = Vec3::Cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
    }
    // A vertex that no triangle uses, or whose normals cancel out, has no direction to normalize
    // and points up.
    for (Vec3& normal : normals) normal = normal == Vec3::Zero ? Vec3::Up : normal.Normalized();
}

Mesh::Mesh(std::shared_ptr<Lazy<MeshData>> content) : content(std::move(content)) {}

MeshPtr Mesh::Create(MeshData data) {
    return std::make_shared<Mesh>(Lazy<MeshData>::Of(std::move(data)));
}

MeshPtr Mesh::Deferred(std::function<MeshData()> builder) {
    return std::make_shared<Mesh>(Lazy<MeshData>::MadeBy(std::move(builder)));
}

MeshPtr Mesh::Clone() const {
    // The copy starts at version 1 with empty caches, so it can be thinned even if this mesh was
    // changed.
    MeshPtr copy = Create(Data());
    copy->customBounds = customBounds;
    return copy;
}

namespace {

/// Fewer would gain little, and small things show their shape in their shadows.
constexpr std::uint32_t LeastThinnedTriangles = 200;
constexpr float ShadowKeptShare = 0.35f;
constexpr float DistantKeptShare = 0.25f;
/// A distant copy that keeps more than this is not worth a draw of its own.
constexpr float MostDistantShare = 0.8f;
/// Of the mesh's size.
constexpr float LargestError = 0.01f;

std::vector<std::uint32_t> Simplified(const MeshData& data, std::span<const std::uint32_t> run, float keptShare) {
    // The simplifier needs room for the whole run, and the list is cut to the length it returns.
    // That may exceed `wanted`, since it stops at the error limit.
    std::vector<std::uint32_t> thinned(run.size());
    // Counted in whole triangles: 900 indices at a share of 0.25 give 75 triangles, so 225
    // indices.
    const std::size_t wanted = static_cast<std::size_t>(static_cast<float>(run.size() / 3) * keptShare) * 3;
    thinned.resize(meshopt_simplify(thinned.data(), run.data(), run.size(), &data.positions[0].x, data.positions.size(),
                                    sizeof(Vec3), wanted, LargestError, 0, nullptr));
    return thinned;
}

/// A run joined over its seams, which a shadow does not have, and then thinned.
std::vector<std::uint32_t> ThinnedForShadow(const MeshData& data, std::span<const std::uint32_t> run) {
    std::vector<std::uint32_t> joined(run.size());
    // Only positions are compared, so vertices that differ in normal, uv or colour become one. The
    // result suits only a pass that reads none of these.
    meshopt_generateShadowIndexBuffer(joined.data(), run.data(), run.size(), &data.positions[0].x,
                                      data.positions.size(), sizeof(Vec3), sizeof(Vec3));
    return Simplified(data, joined, ShadowKeptShare);
}

std::vector<std::uint32_t> ThinnedInPlace(const MeshData& data, std::span<const std::uint32_t> run) {
    return Simplified(data, run, DistantKeptShare);
}

using Thinning = std::vector<std::uint32_t> (*)(const MeshData&, std::span<const std::uint32_t>);

std::unique_ptr<ThinnedIndices> Thinned(const MeshData& data, Thinning thin) {
    auto thinned = std::make_unique<ThinnedIndices>();
    for (int i = 0; i < data.SubmeshCount(); ++i) {
        const Submesh range = data.SubmeshAt(i);
        const std::span<const std::uint32_t> run(data.indices.data() + range.firstIndex, range.indexCount);
        // Also keeps an empty run away from the simplifier, which reads the first position.
        const std::vector<std::uint32_t> kept =
            range.indexCount < LeastThinnedTriangles * 3 ? std::vector(run.begin(), run.end()) : thin(data, run);
        // Recorded before the indices are appended, so that the old size is the run's start. There
        // is one run for each submesh, in the same order.
        thinned->runs.push_back(
            {static_cast<std::uint32_t>(thinned->indices.size()), static_cast<std::uint32_t>(kept.size())});
        thinned->indices.insert(thinned->indices.end(), kept.begin(), kept.end());
    }
    return thinned;
}

}  // namespace

const ThinnedIndices* Mesh::ThinnedShadowCaster(bool make) const {
    if (version != 1) return nullptr;
    if (make && !shadowCaster) shadowCaster = Thinned(Data(), ThinnedForShadow);
    return shadowCaster.get();
}

const ThinnedIndices* Mesh::ThinnedForDistance(bool make) const {
    if (version != 1) return nullptr;
    if (make && !distantCopy) {
        distantCopy = Thinned(Data(), ThinnedInPlace);
        if (static_cast<float>(distantCopy->indices.size()) >
            static_cast<float>(Data().indices.size()) * MostDistantShare)
            *distantCopy = {};
    }
    return distantCopy && !distantCopy->runs.empty() ? distantCopy.get() : nullptr;
}

const MeshData& Mesh::Data() const {
    return content->Get();
}

MeshData& Mesh::Edit() {
    // Happens at the call, before the caller writes. A later write through a kept reference goes
    // unnoticed, and asking for the bounds before writing caches the old box.
    ++version;
    vertexBounds.reset();
    return content->Get();
}

void Mesh::SetData(MeshData data) {
    Edit() = std::move(data);
}

bool Mesh::IsReady() const {
    return content->IsDone() || !AssetWorkers::Hurry(content);
}

Bounds Mesh::LocalBounds() const {
    // A box that was set is returned without waiting for a deferred build, and it stays through
    // Edit.
    if (customBounds) return *customBounds;
    if (!vertexBounds) vertexBounds = Data().CalculateBounds();
    return *vertexBounds;
}
