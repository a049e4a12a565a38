#pragma once

#include "engine/render/MeshRenderer.h"

#include <span>

/// Draws a mesh bent by bones and blend shapes. Either may be absent.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static SkinnedMeshRenderer& AddTo(Node& node, MeshPtr mesh, MaterialPtr material);

    /// Takes the bones and remembers their present pose as the one the mesh was modelled in. Not needed for a mesh
    /// with `bindPoses` of its own.
    void Bind(std::vector<Ref<Node>> skeleton);

    /// 0..100.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The mesh as it is posed now, in the node's space.
    MeshData Bake() const;

    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    std::vector<Ref<Node>> bones;

private:
    /// For each bone, from the mesh at rest to the mesh as it is posed.
    std::vector<Affine> BoneMoves() const;
    void Pose(std::span<const Affine> moves, std::vector<Vec3>& positions, std::vector<Vec3>& normals) const;

    std::vector<Affine> restPoses;
    std::vector<float> blendWeights;
};
