#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <span>

class Renderer;
struct DrawItem;
struct Pass;

/// A corner of geometry that is made anew each frame: interface, particles, trails.
struct BatchVertex {
    Vec3 position;
    Vec2 uv;  ///< (0, 0) is the bottom left of the texture.
    Pixel color{255, 255, 255, 255};
};

/// The two triangles of four corners that go round a quad.
inline constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// Collects what one camera draws. Everything is copied or kept alive, and nothing here touches GL.
class DrawList {
public:
    explicit DrawList(Pass& pass) : pass(pass) {}

    /// The camera's pose in the world, for turning things towards it.
    Vec3 EyePosition() const;
    Quat EyeRotation() const;

    /// One material for each submesh. Culled, sorted and instanced.
    void AddMesh(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Affine& toWorld);

    /// The same with other positions and normals than the mesh's own, as skinning gives.
    void AddPosedMesh(const Mesh& mesh, std::span<const Vec3> positions, std::span<const Vec3> normals,
                      std::span<const MaterialPtr> materials, const Affine& toWorld);
    /// False when neither the box nor its shadow can be seen, so that its geometry need not be made.
    bool MaySee(const Bounds& box, const Affine& toWorld) const;
    /// Whether the box itself may be in view, leaving its shadow aside.
    bool Sees(const Bounds& box, const Affine& toWorld) const;
    /// Whether a mesh may be used in this frame: a window does not wait for one that is still being built.
    bool CanUse(const MeshPtr& mesh) const;

    /// The space of the triangles added from now on. It starts as the node's in `Renderer::Submit`, as the world in an
    /// ordered pass, and as screen space in an overlay.
    void SetTransform(const Affine& toWorld);
    /// Unlit, double-sided, alpha-blended triangles; a null texture is white. Calls that follow each other with the
    /// same texture become one draw. Those of one renderer keep their order.
    void AddTriangles(const TexturePtr& texture, std::span<const BatchVertex> vertices,
                      std::span<const std::uint32_t> indices, BlendMode blend = BlendMode::Transparent);
    /// The same with a material, which should be unlit: the vertices have no normals.
    void AddTriangles(const MaterialPtr& material, std::span<const BatchVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// A rectangle in the xy plane showing the whole texture.
    void AddQuad(const TexturePtr& texture, const Rect& rect, const Color& color);

    /// Submits a renderer. In an ordered pass, renderers added one after another hide each other by depth; together
    /// they lie over all that came before and under all that follows.
    void AddRenderer(Renderer& renderer);
    /// Confines what is added from now on to a rectangle in screen space. For ordered passes and overlays.
    void SetClip(const std::optional<Rect>& screenRect);

private:
    bool Prepare(const TexturePtr& texture);
    const ThinnedIndices* Caster(const Mesh& mesh);
    /// Whether it shows so small that its copy thinned for distance looks the same.
    bool LooksSmall(const DrawItem& item) const;
    const ThinnedIndices* Distant(const Mesh& mesh);
    /// The runs shown are those of `shown` when there is such a copy. With the thinned runs of a shadow caster, if
    /// any, which start at `casterFirstIndex`.
    void AddSubmeshes(const MeshData& mesh, std::span<const MaterialPtr> materials, DrawItem item,
                      const ThinnedIndices* shown = nullptr, const ThinnedIndices* caster = nullptr,
                      std::uint32_t casterFirstIndex = 0);
    void AddBatch(const MaterialPtr& material, const TexturePtr& texture, std::span<const BatchVertex> vertices,
                  std::span<const std::uint32_t> indices);
    DrawItem NewItem(const Bounds& box, const Affine& toWorld) const;

    Pass& pass;
    Affine transform;
    std::optional<Rect> clip;
    const Renderer* submitter = nullptr;
    std::size_t submitterFirstItem = 0;
};
