/*
 * Poses a mesh on the CPU in two steps: blend shapes shift the vertices at rest, then bones carry
 * them along. BoneMoves works out a transform for each bone and Pose applies them to copies, so
 * the shared mesh stays as it is. Submit, Bake and LocalBounds all use this pair, and check for a
 * mesh first because it does not. Bones need a rest pose, from the mesh's bindPoses or from an
 * earlier Bind.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

constexpr float FullBlendWeight = 100;

/// Worked out from the origins' difference, which stays exact far from the world's origin.
Affine Relative(const Node& node, const Node& space) {
    Affine from = node.WorldMatrix(), to = space.WorldMatrix();
    from.origin = from.origin - to.origin;
    to.origin = {};
    return to.Inverse() * from;
}

void AddOffsets(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float weight) {
    for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) values[i] += offsets[i] * weight;
}

void Skin(std::span<const BoneWeights> weights, std::span<const Affine> moves, std::span<Vec3> positions,
          std::span<Vec3> normals) {
    for (std::size_t i = 0; i < std::min(weights.size(), positions.size()); ++i) {
        Vec3 position, normal;
        for (std::size_t slot = 0; slot < weights[i].bones.size(); ++slot) {
            const float weight = weights[i].weights[slot];
            if (weight == 0) continue;
            const std::size_t bone = weights[i].bones[slot];
            const Affine& move = bone < moves.size() ? moves[bone] : moves.front();
            position += (move.Vector(positions[i]) + move.origin.ToVec3()) * weight;
            if (i < normals.size()) normal += move.Vector(normals[i]) * weight;
        }
        positions[i] = position;
        if (i < normals.size()) normals[i] = normal;
    }
}

}  // namespace

SkinnedMeshRenderer& SkinnedMeshRenderer::AddTo(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<Node>> skeleton) {
    bones = std::move(skeleton);
    restPoses.clear();
    // From the mesh node's space to the bone's, so that BoneMoves gives no movement while a bone
    // keeps this pose.
    for (const Ref<Node>& bone : bones) restPoses.push_back(Relative(Self(), *bone));
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendWeights) ? blendWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Index 2 on an empty list makes three weights, the first two 0. A negative index skips the
    // resize and makes `at` throw.
    if (index >= std::ssize(blendWeights)) blendWeights.resize(index + 1);
    blendWeights.at(index) = weight;
}

MeshData SkinnedMeshRenderer::Bake() const {
    if (!mesh) return {};
    MeshData baked = mesh->Data();
    Pose(BoneMoves(), baked.positions, baked.normals);
    // The pose is in the vertices now; bone or blend data left here would apply it twice.
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    baked.blendShapes.clear();
    return baked;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    MeshData posed;
    if (mesh) Pose(BoneMoves(), posed.positions, posed.normals);
    return posed.CalculateBounds();
}

// Posed on the CPU: once for the picture and its shadow, and with no shader variants of its own. A figure out of sight
// casts no shadow either: it would mostly fall under it, where it cannot be seen.
void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!list.CanUse(mesh)) return;
    const std::vector<Affine> moves = BoneMoves();
    const bool blended = std::ranges::any_of(blendWeights, [](float weight) { return weight != 0; });
    if (moves.empty() && !blended) return MeshRenderer::Submit(list);

    // With weights that add up to 1, a vertex lies within the box around all the moved boxes, so a
    // figure out of sight is skipped before the costly posing. Blend shapes can push vertices out
    // of it, so a blended mesh is not skipped here.
    Bounds reach;
    for (const Affine& move : moves) reach.Encapsulate(mesh->LocalBounds().Transformed(move));
    if (!blended && !list.Sees(reach, Self().WorldMatrix())) return;

    std::vector<Vec3> positions, normals;
    Pose(moves, positions, normals);
    list.AddPosedMesh(*mesh, positions, normals, SharedMaterials(), Self().WorldMatrix());
}

std::vector<Affine> SkinnedMeshRenderer::BoneMoves() const {
    const MeshData& data = mesh->Data();
    const std::vector<Affine>& rest = data.bindPoses.empty() ? restPoses : data.bindPoses;
    std::vector<Affine> moves(data.boneWeights.empty() ? 0 : std::min(bones.size(), rest.size()));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // From the mesh to the bone at rest, then from the bone to the node as they are now. An
        // empty bone keeps the default transform.
        if (bones[i]) moves[i] = Relative(*bones[i], Self()) * rest[i];
    }
    return moves;
}

void SkinnedMeshRenderer::Pose(std::span<const Affine> moves, std::vector<Vec3>& positions,
                               std::vector<Vec3>& normals) const {
    const MeshData& data = mesh->Data();
    positions = data.positions;
    normals = data.normals;
    // Done before skinning, because the offsets apply to the mesh at rest. A weight of 50 adds
    // half the offset; nothing clamps it to 100.
    for (std::size_t i = 0; i < std::min(blendWeights.size(), data.blendShapes.size()); ++i) {
        if (blendWeights[i] == 0) continue;
        AddOffsets(positions, data.blendShapes[i].positionOffsets, blendWeights[i] / FullBlendWeight);
        AddOffsets(normals, data.blendShapes[i].normalOffsets, blendWeights[i] / FullBlendWeight);
    }
    if (!moves.empty()) Skin(data.boneWeights, moves, positions, normals);
}
