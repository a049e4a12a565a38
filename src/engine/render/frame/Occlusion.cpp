#include "engine/render/frame/Occlusion.h"

#include "engine/render/Screen.h"
#include "engine/render/frame/DepthGrid.h"
#include "engine/render/frame/Pass.h"

namespace {

/// A solid hides others when its size is at least this share of its distance.
constexpr float LeastOccluderSize = 0.3f;
/// Clipping is worth a draw of its own for an item that has this many samples hidden.
constexpr int LeastHiddenSamples = 60;
/// Cells kept round those in which an item shows.
constexpr float ClipMargin = 1.5f;
/// For the corners of the room that fall between samples.
constexpr float DistanceAllowance = 1.1f;
constexpr float DepthTolerance = 1.002f;

float ApparentSize(const DrawItem& item) {
    return item.box.Transformed(item.toEye).Size().MaxComponent() / std::max(item.distance, 1e-3f);
}

bool IsOccluder(const DrawItem& item) {
    const Shader* shader = item.material->shader.get();
    return item.visible && item.mesh && item.IsOpaque() && item.material->depthTest &&
           !(shader && shader->ChangesOutline()) && ApparentSize(item) > LeastOccluderSize;
}

void AddOccluder(DepthGrid& grid, const DrawItem& item, std::vector<Vec3>& corners) {
    const MeshData& mesh = item.mesh->Data();
    const Affine toGrid = grid.EyeToGrid() * item.toEye;
    const Vec3 offset = toGrid.origin.ToVec3();
    corners.resize(mesh.positions.size());
    std::ranges::transform(mesh.positions, corners.begin(),
                           [&](Vec3 position) { return toGrid.Vector(position) + offset; });

    const bool mirrored = item.IsMirrored();
    const auto indices = std::span(mesh.indices).subspan(item.range.firstIndex, item.range.indexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= corners.size()) return;
        grid.Cover(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], mirrored,
                   [](int, int, float depth, float& stored) { stored = std::min(stored, depth); });
    }
}

/// Whether the near plane may cut into the box, whose front then says nothing about what is inside.
bool ReachesTheEye(const DrawItem& item, const View& view) {
    const float reach = view.PointAt(Vec2::One, view.nearClip).Length();
    return item.box.Transformed(item.toEye).Grown(reach).Contains(Vec3::Zero);
}

/// For each sample, whether the front of an item's box shows there.
class Sighting {
public:
    Sighting(DepthGrid& grid, const DrawItem& item) {
        constexpr int Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                     {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        const auto test = [this](int column, int row, float depth, float stored) {
            const bool isHidden = depth > stored * DepthTolerance;
            samples[row][column] = isHidden ? Hidden : Shown;
            hiddenCount += isHidden ? 1 : 0;
        };
        const auto corners = CornersOf(item.box, grid.EyeToGrid() * item.toEye);
        for (const auto& face : Faces) {
            grid.Cover(corners[face[0]], corners[face[1]], corners[face[2]], item.IsMirrored(), test);
            grid.Cover(corners[face[0]], corners[face[2]], corners[face[3]], item.IsMirrored(), test);
        }
    }

    /// The cells in which it shows. A slit is met by only a few samples, so it is taken to run across the view.
    Bounds ShownCells() const {
        Bounds cells;
        for (int row = 0; row < DepthGrid::Rows; ++row) {
            for (int column = 0; column < DepthGrid::Columns; ++column) {
                if (samples[row][column] != Shown) continue;
                const Vec3 cell(column, row, 0);
                const Vec3 reach(IsHemmedIn(column, row, 0, 1) ? DepthGrid::Columns : 0,
                                 IsHemmedIn(column, row, 1, 0) ? DepthGrid::Rows : 0, 0);
                cells.Encapsulate(Bounds{cell - reach, cell + reach});
            }
        }
        return cells;
    }

    int hiddenCount = 0;

private:
    enum State : std::uint8_t { Outside, Hidden, Shown };

    bool IsHemmedIn(int column, int row, int columnStep, int rowStep) const {
        return std::ranges::all_of(std::array{-1, 1, -2, 2, -4, 4}, [&](int steps) {
            const int x = column + columnStep * steps, y = row + rowStep * steps;
            return x >= 0 && x < DepthGrid::Columns && y >= 0 && y < DepthGrid::Rows && samples[y][x] != Shown;
        });
    }

    State samples[DepthGrid::Rows][DepthGrid::Columns] = {};
};

void ClipToWhereItShows(DepthGrid& grid, DrawItem& item) {
    const Sighting sighting(grid, item);
    if (sighting.hiddenCount < LeastHiddenSamples) return;
    const Bounds shown = sighting.ShownCells().Grown(ClipMargin);
    item.visible = !shown.IsEmpty();
    const Vec2 cell{Screen::Width / DepthGrid::Columns, Screen::Height / DepthGrid::Rows};
    if (item.visible) item.clip = Rect{shown.min.XY() * cell, (shown.max.XY() + Vec2::One) * cell};
}

}  // namespace

void CullOccluded(Pass& pass) {
    if (pass.view.orthographic) return;
    DepthGrid grid(pass.view);
    std::vector<Vec3> corners;
    for (const DrawItem& item : pass.items) {
        if (IsOccluder(item)) AddOccluder(grid, item, corners);
    }
    for (DrawItem& item : pass.items) {
        if (item.visible && item.material->depthTest && !ReachesTheEye(item, pass.view)) ClipToWhereItShows(grid, item);
    }
    pass.farthestVisible = grid.Farthest() * DistanceAllowance;
}
