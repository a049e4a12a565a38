/*
 * Turns meshes, posed meshes and loose triangles into draw items at the end of one pass, leaving
 * out what can't be seen or isn't ready. Meshes get their items from AddSubmeshes, one for each
 * usable submesh; triangles go through AddBatch, which moves them into eye space and joins
 * neighbours where it can. AddRenderer gives a renderer a list of its own over the same pass, so
 * geometry, items and the budgets for thinning and painting are shared, while transform, clip and
 * submitter are not.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/Pass.h"
#include "engine/scene/Node.h"

namespace {

// Both materials are made once and shared, so batches that follow each other hold the same pointer
// and can pass the material test in CanExtend. A blend mode other than Additive gets the
// transparent one.
const MaterialPtr& BatchMaterial(BlendMode blend) {
    static const std::array materials{Material::Unlit(Color::White, nullptr, BlendMode::Transparent),
                                      Material::Unlit(Color::White, nullptr, BlendMode::Additive)};
    return materials[blend == BlendMode::Additive ? 1 : 0];
}

// A texture in the property block wins over the material's own; a null block is allowed.
TexturePtr MainTextureOf(const Material& material, const PropertyBlock* properties) {
    return properties && properties->Has("_MainTex") ? properties->GetTexture("_MainTex") : material.MainTexture();
}

Bounds BoundsOf(std::span<const Vec3> positions) {
    Bounds box;
    for (const Vec3& position : positions) box.Encapsulate(position);
    return box;
}

// Rebases the indices on the vertices already in the pass: with 100 there, index 2 becomes 102. So
// it must run before the vertices it refers to are appended.
void AppendIndices(Pass& pass, std::span<const std::uint32_t> indices) {
    const auto firstVertex = static_cast<std::uint32_t>(pass.vertices.size());
    for (const std::uint32_t index : indices) pass.indices.push_back(firstVertex + index);
}

// One range must start where the other ends: indices 30 to 35 can only be followed by a range that
// starts at 36. An item with a mesh counts in that mesh's own indices, so it can't be extended.
bool CanExtend(const DrawItem& last, const DrawItem& next) {
    return !last.mesh && last.range.firstIndex + last.range.indexCount == next.range.firstIndex &&
           last.material == next.material && last.mainTexture == next.mainTexture && last.clip == next.clip &&
           last.depthGroup == next.depthGroup && last.properties == next.properties && last.toEye == next.toEye;
}

}  // namespace

Vec3 DrawList::EyePosition() const {
    return pass.view.eye.ToVec3();
}

Quat DrawList::EyeRotation() const {
    return pass.view.rotation;
}

bool DrawList::MaySee(const Bounds& box, const Affine& toWorld) const {
    // A caster's box is also tested along the way the light travels, since a thing outside the
    // view may still throw its shadow into it.
    const bool casts = pass.shadowDistance > 0 && (!submitter || submitter->castShadows);
    return Touches(pass.frustum, box, pass.view.ToEye(toWorld), casts ? -pass.toLight : Vec3::Zero);
}

bool DrawList::Sees(const Bounds& box, const Affine& toWorld) const {
    return Touches(pass.frustum, box, pass.view.ToEye(toWorld));
}

// When the pass waits, a mesh that is still being built is accepted. Otherwise it is refused and
// the pass marked incomplete, which tells the caller to try again later. A null mesh is refused
// without that mark.
bool DrawList::CanUse(const MeshPtr& mesh) const {
    if (!mesh) return false;
    const bool isReady = pass.unready == Unready::Wait || mesh->IsReady();
    pass.isIncomplete |= !isReady;
    return isReady;
}

void DrawList::AddMesh(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Affine& toWorld) {
    if (!CanUse(mesh) || !MaySee(mesh->LocalBounds(), toWorld)) return;
    DrawItem item = NewItem(mesh->LocalBounds(), toWorld);
    item.mesh = mesh;
    const ThinnedIndices* distant = LooksSmall(item) ? Distant(*mesh) : nullptr;
    item.thinned = distant != nullptr;
    AddSubmeshes(mesh->Data(), materials, std::move(item), distant, Caster(*mesh));
}

void DrawList::AddPosedMesh(const Mesh& mesh, std::span<const Vec3> positions, std::span<const Vec3> normals,
                            std::span<const MaterialPtr> materials, const Affine& toWorld) {
    const Bounds box = BoundsOf(positions);
    if (!Sees(box, toWorld)) return;
    DrawItem item = NewItem(box, toWorld);
    // The box was culled by Sees, without regard to its shadow, so this item exists only while the
    // box may be in view.
    item.castsOnlyWhenSeen = true;
    const MeshData& data = mesh.Data();
    const ThinnedIndices* distant = LooksSmall(item) ? Distant(mesh) : nullptr;
    item.range.firstIndex = static_cast<std::uint32_t>(pass.indices.size());
    AppendIndices(pass, distant ? distant->indices : data.indices);
    // The caster's indices go in before PackVertices too: both runs refer to the same vertices and
    // need the same base.
    const auto casterFirstIndex = static_cast<std::uint32_t>(pass.indices.size());
    const ThinnedIndices* caster = Caster(mesh);
    if (caster) AppendIndices(pass, caster->indices);
    PackVertices(data, positions, normals, pass.vertices);
    AddSubmeshes(data, materials, std::move(item), distant, caster, casterFirstIndex);
}

bool DrawList::LooksSmall(const DrawItem& item) const {
    // The thinned copy strays up to 1 % of a thing's size, which at this share of the view is about a pixel.
    constexpr float LargestShareOfView = 0.1f;
    // Compares the longest side with a tenth of the view's height. In perspective halfSize is
    // measured at distance 1, so with a half height of 0.5 and a distance of 20 the limit is 2
    // units; an orthographic half height of 5 gives 1 unit at any distance.
    const float size = item.box.Transformed(item.toEye).Size().MaxComponent();
    if (pass.view.orthographic) return size < LargestShareOfView * 2 * pass.view.halfSize.y;
    return item.distance > pass.view.nearClip && size < LargestShareOfView * 2 * pass.view.halfSize.y * item.distance;
}

const ThinnedIndices* DrawList::Distant(const Mesh& mesh) {
    // The budget is only spent on a mesh that still has to be thinned, in a pass that doesn't
    // wait. It is the same budget that Caster draws on.
    if (!mesh.MustThinForDistance() || pass.unready == Unready::Wait || pass.thinningsLeft <= 0)
        return mesh.ThinnedForDistance(false);
    --pass.thinningsLeft;
    return mesh.ThinnedForDistance();
}

const ThinnedIndices* DrawList::Caster(const Mesh& mesh) {
    // Null means there is no thinned caster, and AddSubmeshes then leaves shadowRange alone. A
    // copy made earlier is used even when the pass waits or the budget is gone.
    if (pass.shadowDistance <= 0 || (submitter && !submitter->castShadows)) return nullptr;
    if (const ThinnedIndices* made = mesh.ThinnedShadowCaster(false)) return made;
    if (pass.unready == Unready::Wait || pass.thinningsLeft <= 0) return nullptr;
    --pass.thinningsLeft;
    return mesh.ThinnedShadowCaster();
}

void DrawList::SetTransform(const Affine& toWorld) {
    transform = toWorld;
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const BatchVertex> vertices,
                            std::span<const std::uint32_t> indices, BlendMode blend) {
    AddBatch(BatchMaterial(blend), texture, vertices, indices);
}

void DrawList::AddTriangles(const MaterialPtr& material, std::span<const BatchVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (material)
        AddBatch(material, MainTextureOf(*material, submitter ? &submitter->properties : nullptr), vertices, indices);
}

void DrawList::AddQuad(const TexturePtr& texture, const Rect& rect, const Color& color) {
    // The corner's uv also picks its place in the rectangle. The order goes round from the bottom
    // left by the top left, as QuadIndices needs.
    const auto corner = [&](Vec2 uv) { return BatchVertex{{rect.At(uv), 0}, uv, Pixel::From(color)}; };
    const std::array vertices{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    AddTriangles(texture, vertices, QuadIndices);
}

void DrawList::AddRenderer(Renderer& renderer) {
    DrawList own(pass);
    own.transform = renderer.Self().WorldMatrix();
    own.clip = clip;
    own.submitter = &renderer;
    // Marks where this renderer's items begin, so that its first batch is not joined to one of an
    // earlier renderer.
    own.submitterFirstItem = pass.items.size();
    // A new group starts only after an item of group 0, which has no renderer. Counting from 0,
    // two renderers, some triangles and another renderer get the groups 1, 1, 0 and 2.
    if (pass.ordered && (pass.items.empty() || pass.items.back().depthGroup == 0)) ++pass.depthGroups;
    renderer.Submit(own);
}

void DrawList::SetClip(const std::optional<Rect>& screenRect) {
    clip = screenRect;
}

bool DrawList::Prepare(const TexturePtr& texture) {
    if (!texture) return true;
    const bool patient = pass.unready == Unready::Wait;
    if (texture->AwaitsFirstDraw() && (patient || pass.paintingsLeft > 0)) {
        texture->PaintFirstDraw(patient);
        // A try that leaves the texture unpainted costs one; a painting that succeeds ends the
        // budget. With 3 left, that gives 2 or 0, so a pass that doesn't wait paints at most one
        // texture.
        pass.paintingsLeft = texture->AwaitsFirstDraw() ? pass.paintingsLeft - 1 : 0;
    }
    const bool isReady = patient || (!texture->AwaitsFirstDraw() && texture->IsReady());
    pass.isIncomplete |= !isReady;
    return isReady;
}

DrawItem DrawList::NewItem(const Bounds& box, const Affine& toWorld) const {
    DrawItem item;
    item.toEye = pass.view.ToEye(toWorld);
    item.box = box;
    // Eye space here has its origin at the eye but keeps the world's axes, so the depth has to be
    // measured along the view's forward direction.
    item.distance = Vec3::Dot(item.toEye.Point(box.Center()), pass.view.rotation * Vec3::Forward);
    item.visible = Touches(pass.frustum, box, item.toEye);
    item.clip = clip;
    if (submitter) {
        item.properties = submitter->properties.Empty() ? nullptr : &submitter->properties;
        item.sortingOrder = submitter->sortingOrder;
        item.depthGroup = pass.depthGroups;
    }
    return item;
}

void DrawList::AddSubmeshes(const MeshData& mesh, std::span<const MaterialPtr> materials, DrawItem item,
                            const ThinnedIndices* shown, const ThinnedIndices* caster, std::uint32_t casterFirstIndex) {
    // Without extent along both of these axes the mesh is flattened to a line or a point, and no
    // triangle has any area.
    if (item.toEye.right == Vec3::Zero && item.toEye.up == Vec3::Zero) return;
    const bool shadows = pass.shadowDistance > 0;
    const std::uint32_t firstIndex = item.range.firstIndex;
    const std::size_t indexCount = shown ? shown->indices.size() : mesh.indices.size();
    for (int i = 0; i < mesh.SubmeshCount() && !materials.empty(); ++i) {
        const Submesh range = shown ? shown->runs[i] : mesh.SubmeshAt(i);
        // The last material serves the submeshes left over: three submeshes with two materials use
        // 0, 1 and 1.
        item.material = materials[std::min<std::size_t>(i, materials.size() - 1)];
        if (!item.material || range.indexCount == 0 || range.firstIndex + range.indexCount > indexCount) continue;
        item.range = {firstIndex + range.firstIndex, range.indexCount};
        item.mainTexture = MainTextureOf(*item.material, item.properties);
        item.castsShadow = shadows && item.IsOpaque() && (!submitter || submitter->castShadows);
        if (caster) item.shadowRange = {casterFirstIndex + caster->runs[i].firstIndex, caster->runs[i].indexCount};
        item.receivesShadow = shadows && item.material->lit && (!submitter || submitter->receiveShadows);
        // A caster out of view is kept for its shadow. Prepare is asked last, so that an item
        // which is dropped anyway doesn't spend the painting budget.
        if ((item.visible || item.castsShadow) && Prepare(item.mainTexture)) pass.items.push_back(item);
    }
}

// The vertices go into eye space here, so that batches with different transforms can share a draw.
void DrawList::AddBatch(const MaterialPtr& material, const TexturePtr& texture, std::span<const BatchVertex> vertices,
                        std::span<const std::uint32_t> indices) {
    Bounds box;
    for (const BatchVertex& vertex : vertices) box.Encapsulate(vertex.position);
    DrawItem item = NewItem(box, transform);
    if (indices.empty() || !item.visible || !Prepare(texture)) return;

    // The vertices are moved below, so the item keeps the identity; otherwise the transform would
    // apply twice. Equal transforms also let CanExtend join batches from different spaces.
    const Affine toEye = std::exchange(item.toEye, Affine{});
    item.box = box.Transformed(toEye);
    item.material = material;
    item.mainTexture = texture;
    item.range = {static_cast<std::uint32_t>(pass.indices.size()), static_cast<std::uint32_t>(indices.size())};
    AppendIndices(pass, indices);
    // The vertices bring no normals, so all get one that points back against the view.
    const auto normal = PackNormal(pass.view.rotation * Vec3::Back, 1);
    for (const BatchVertex& vertex : vertices) {
        pass.vertices.push_back({toEye.Point(vertex.position), normal, vertex.uv, vertex.color});
    }

    if (pass.items.size() == submitterFirstItem) {
        pass.items.push_back(std::move(item));
    } else if (CanExtend(pass.items.back(), item)) {
        pass.items.back().range.indexCount += item.range.indexCount;
        pass.items.back().box.Encapsulate(item.box);
    } else {
        // Taking over the distance of the item before keeps sorting by distance from swapping
        // them: after an item at 10, a batch at 12 also counts as 10.
        item.distance = pass.items.back().distance;
        pass.items.push_back(std::move(item));
    }
}
