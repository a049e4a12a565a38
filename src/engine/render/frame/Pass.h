#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/frame/PackedVertex.h"
#include "engine/render/frame/View.h"

/// One run of triangles with one material at one place.
struct DrawItem {
    MeshPtr mesh;  ///< Null when the triangles are in the pass's own lists.
    Submesh range;
    Submesh shadowRange;   ///< Thinned, for the shadow map; none when the whole range casts.
    bool thinned = false;  ///< Whether `range` is in the mesh's copy thinned for distance.
    MaterialPtr material;
    TexturePtr mainTexture;
    const PropertyBlock* properties = nullptr;  ///< Null when the renderer has none.
    Affine toEye;
    Bounds box;  ///< Before `toEye`.
    float distance = 0;
    int sortingOrder = 0;
    /// In an ordered pass, the run of renderers it belongs to, from 1; 0 for a flat layer, which ignores depth.
    int depthGroup = 0;
    std::optional<Rect> clip;
    bool visible = true;  ///< False when it is here only for its shadow.
    bool castsShadow = false;
    bool castsOnlyWhenSeen = false;  ///< For posed figures, whose shadows lie under them.
    bool receivesShadow = false;

    bool IsOpaque() const { return material->blend == BlendMode::Opaque; }
    bool IsMirrored() const { return toEye.Determinant() < 0; }
};

/// All that one camera draws, gathered on the CPU.
struct Pass {
    /// A shelf of icons fills in over a few frames in place of stalling one: these many prepare, and one is drawn.
    static constexpr int MostPaintingsAsked = 3;

    explicit Pass(const View& view);

    /// Whether anything in it has edges to smooth and depth to write.
    bool HasSolids() const;

    View view;
    Frustum frustum;
    Vec3 toLight;
    float shadowDistance = 0;
    float farthestVisible = Math::Infinity;
    bool ordered = false;
    Unready unready = Unready::Wait;

    std::vector<DrawItem> items;
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    int depthGroups = 0;
    /// Whether a mesh or a texture was left out because it was not ready.
    bool isIncomplete = false;
    /// How many textures that are painted on first sight may still be asked for their picture.
    int paintingsLeft = MostPaintingsAsked;
    /// Thinning a dense shadow caster takes a few milliseconds, so a frame thins only a few, and a picture none.
    int thinningsLeft = 2;
};
