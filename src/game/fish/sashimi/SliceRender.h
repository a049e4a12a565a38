#pragma once

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/fish/sashimi/SlicePhysic.h"

/// Builds the mesh of a slab or of a cut strip, for the mesh renderer on its node. Both have the same vertex layout,
/// so a strip keeps the texture that it was cut with.
class SliceRender : public Component {
public:
    enum class UVType {
        Tilling,  ///< The texture repeats every unit.
        Streach,  ///< The texture spans the face.
    };

    struct Side {
        MaterialPtr material;
        UVType u = UVType::Tilling;
        UVType v = UVType::Tilling;
    };

    /// A block through the top (A) and bottom (B) points of its sections. Fewer than two leave the geometry as it is.
    void PopulateMesh(const std::vector<Vec3>& pointsA, const std::vector<Vec3>& pointsB, float width, float height,
                      float lenght, bool useUv);
    /// The same through the links of a strip.
    void PopulateMesh(const std::vector<SlicePhysic::Chain>& chains, bool useUv);

    Side rightLeft;
    Side topBottom;
    Side frontBack;

private:
    /// The corners of a cross-section: top (A) or bottom (B), right or left.
    struct Section {
        Vec3 AR, BR, AL, BL;
    };

    void CreateMesh();
    void LayVertices(const std::vector<Section>& sections);
    /// `size` is the block's; with none, every coordinate is raw.
    void LayUvs(int sectionCount, std::optional<Vec3> size);
    void Upload(int sectionCount);

    Transient<MeshPtr> mesh;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
};
