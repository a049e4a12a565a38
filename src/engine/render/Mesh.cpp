#include "engine/render/Mesh.h"

#include "engine/render/Lazy.h"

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
