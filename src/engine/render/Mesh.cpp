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
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = positions[indices[i]];
        const Vec3 normal = Vec3::Cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
    }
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
    MeshPtr copy = Create(Data());
    copy->customBounds = customBounds;
    return copy;
}

namespace {

/// Fewer would gain little, and small things show their shape in their shadows.
constexpr std::uint32_t LeastThinnedTriangles = 200;
constexpr float ShadowKeptShare = 0.35f;
/// Of the mesh's size.
constexpr float LargestShadowError = 0.01f;

/// A run joined over its seams, which a shadow does not have, and then thinned.
std::vector<std::uint32_t> ThinnedRun(const MeshData& data, Submesh range) {
    const std::span<const std::uint32_t> run(data.indices.data() + range.firstIndex, range.indexCount);
    if (range.indexCount < LeastThinnedTriangles * 3) return {run.begin(), run.end()};
    const float* positions = &data.positions[0].x;
    std::vector<std::uint32_t> joined(run.size());
    meshopt_generateShadowIndexBuffer(joined.data(), run.data(), run.size(), positions, data.positions.size(),
                                      sizeof(Vec3), sizeof(Vec3));
    std::vector<std::uint32_t> thinned(run.size());
    const std::size_t wanted = static_cast<std::size_t>(static_cast<float>(run.size() / 3) * ShadowKeptShare) * 3;
    thinned.resize(meshopt_simplify(thinned.data(), joined.data(), joined.size(), positions, data.positions.size(),
                                    sizeof(Vec3), wanted, LargestShadowError, 0, nullptr));
    return thinned;
}

}  // namespace

const ShadowCaster* Mesh::ThinnedShadowCaster(bool make) const {
    if (version != 1 || !make) return version == 1 ? shadowCaster.get() : nullptr;
    if (shadowCaster) return shadowCaster.get();
    const MeshData& data = Data();
    shadowCaster = std::make_unique<ShadowCaster>();
    for (int i = 0; i < data.SubmeshCount(); ++i) {
        const std::vector<std::uint32_t> run = ThinnedRun(data, data.SubmeshAt(i));
        shadowCaster->runs.push_back(
            {static_cast<std::uint32_t>(shadowCaster->indices.size()), static_cast<std::uint32_t>(run.size())});
        shadowCaster->indices.insert(shadowCaster->indices.end(), run.begin(), run.end());
    }
    return shadowCaster.get();
}

const MeshData& Mesh::Data() const {
    return content->Get();
}

MeshData& Mesh::Edit() {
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
    if (customBounds) return *customBounds;
    if (!vertexBounds) vertexBounds = Data().CalculateBounds();
    return *vertexBounds;
}
