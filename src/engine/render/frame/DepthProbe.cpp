/*
 * Draws the large solids of a pass into a small depth picture and returns the farthest depth left
 * in it, with some allowance. FarthestVisibleDistance picks items with IsLargeSolid, takes their
 * corners to grid space and gives each triangle to DepthGrid::Add, which keeps the nearest depth
 * for each sample. One uncovered sample stays at infinity, and so makes the whole answer infinite.
 */
#include "engine/render/frame/DepthProbe.h"

#include "engine/render/frame/Pass.h"

#include <algorithm>

namespace {

constexpr int Columns = 9;
constexpr int Rows = 17;
/// A solid counts when its size is at least this share of its distance.
constexpr float LeastApparentSize = 0.3f;
/// Covers the corners that fall between samples.
constexpr float Allowance = 1.15f;

/// A coarse depth picture. Corners are homogeneous (column * depth, row * depth, depth), so nothing needs clipping.
class DepthGrid {
public:
    explicit DepthGrid(float nearClip) : nearClip(nearClip) { depths.fill(Math::Infinity); }

    /// `front` is the sign of the determinant of a triangle that shows.
    void Add(Vec3 a, Vec3 b, Vec3 c, float front) {
        if (std::max({a.z, b.z, c.z}) < nearClip) return;
        Vec2 low{0, 0}, high{Columns - 1, Rows - 1};
        // The corners bound the triangle on the grid only if all lie beyond the near plane; one
        // that crosses it is tried against every sample.
        if (std::min({a.z, b.z, c.z}) > nearClip) {
            const Vec2 pa = a.XY() / a.z, pb = b.XY() / b.z, pc = c.XY() / c.z;
            low = Vec2::Max(Vec2::Min(Vec2::Min(pa, pb), pc), low);
            high = Vec2::Min(Vec2::Max(Vec2::Max(pa, pb), pc), high);
            if (low.x > high.x || low.y > high.y) return;
        }
        const float determinant = Vec3::Dot(a, Vec3::Cross(b, c));
        // Drops triangles that face away, and those seen edge-on with a determinant of 0, by which
        // the weights are divided below.
        if (!(determinant * front > 0)) return;
        for (int row = Math::CeilToInt(low.y); static_cast<float>(row) <= high.y; ++row) {
            for (int column = Math::CeilToInt(low.x); static_cast<float>(column) <= high.x; ++column) {
                const Vec3 sample(column, row, 1);
                const Vec3 weights = Vec3{Vec3::Dot(Vec3::Cross(b, c), sample), Vec3::Dot(Vec3::Cross(c, a), sample),
                                          Vec3::Dot(Vec3::Cross(a, b), sample)} /
                                     determinant;
                // The weights are the barycentric ones over depth, so they add up to 1 / depth: on
                // a triangle at an even depth of 4 the sum is 0.25.
                const float depth = 1 / (weights.x + weights.y + weights.z);
                float& nearest = depths[row * Columns + column];
                // Weights of 0 count, so that an edge shared by two triangles leaves no gap.
                if (weights.MinComponent() >= 0 && depth > nearClip) nearest = std::min(nearest, depth);
            }
        }
    }

    float Farthest() const { return std::ranges::max(depths); }

private:
    float nearClip;
    std::array<float, Columns * Rows> depths;
};

bool IsLargeSolid(const DrawItem& item) {
    // A shader that changes the outline rules an item out, since the mesh's triangles do not tell
    // what it covers. At distance 10 the size must exceed 3.
    return item.visible && item.mesh && item.IsOpaque() &&
           !(item.material->shader && item.material->shader->ChangesOutline()) &&
           item.box.Transformed(item.toEye).Size().MaxComponent() > item.distance * LeastApparentSize;
}

Affine EyeToGrid(const View& view) {
    // One less than the counts, as the outer samples lie on the view's edges: -halfSize.x gives
    // column 0 and halfSize.x column 8.
    const Vec2 centre = Vec2{Columns - 1, Rows - 1} / 2;
    const Vec2 scale = centre / view.halfSize;
    return Affine{{scale.x, 0, 0}, {0, scale.y, 0}, {centre, 1}, {}} * Affine::TRS({}, view.rotation.Inverse());
}

}  // namespace

float FarthestVisibleDistance(const Pass& pass) {
    if (pass.view.orthographic) return Math::Infinity;
    DepthGrid grid(pass.view.nearClip);
    const Affine eyeToGrid = EyeToGrid(pass.view);
    for (const DrawItem& item : pass.items) {
        if (!IsLargeSolid(item)) continue;
        const MeshData& mesh = item.mesh->Data();
        const Affine toGrid = eyeToGrid * item.toEye;
        const Vec3 offset = toGrid.origin.ToVec3();
        const auto corner = [&](std::uint32_t i) { return toGrid.Vector(mesh.positions.at(mesh.indices[i])) + offset; };
        // Mirroring turns the winding round, and with it the determinant's sign.
        const float front = item.IsMirrored() ? 1 : -1;
        for (std::uint32_t i = item.range.firstIndex; i + 2 < item.range.firstIndex + item.range.indexCount; i += 3) {
            grid.Add(corner(i), corner(i + 1), corner(i + 2), front);
        }
    }
    // A farthest depth of 20 gives 23; infinity stays infinity.
    return grid.Farthest() * Allowance;
}
