/*
 * Turns a signed distance field into a triangle mesh. `SurfaceNet` samples the field on a grid,
 * puts one point in each cell the surface passes through, and joins the points of neighbouring
 * cells into quads. `MeshField` then has meshoptimizer thin out the triangles, drops the points no
 * longer used and pulls the rest onto the true surface. Values below zero count as inside, and
 * zero itself as outside.
 */
#include "engine/model/FieldMesher.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>

namespace {

using Cell = std::array<int, 3>;

/// A distance field sampled on a grid, and the net of quads around its zero.
class SurfaceNet {
public:
    SurfaceNet(const Shape::Region& distance, Bounds bounds, int cells) : distance(distance) {
        const Vec3 size = bounds.Size();
        step = std::max({size.x, size.y, size.z}) / cells;
        // The extra samples leave about two empty steps on either side, so the surface can close
        // before the grid ends.
        const auto samplesAlong = [&](float length) { return static_cast<int>(length / step) + 5; };
        counts = {samplesAlong(size.x), samplesAlong(size.y), samplesAlong(size.z)};
        strides = {1, counts[0], counts[0] * counts[1]};
        origin = bounds.Center() - Vec3(counts[0] - 1.0f, counts[1] - 1.0f, counts[2] - 1.0f) * (step / 2);
        samples.resize(strides[2] * counts[2]);
        pointOfCell.resize(samples.size());

        // All samples must be in place before the first visit, since a cell reads corners that
        // belong to other blocks.
        ForEachCell({}, counts, BlockSize, [&](Cell block) { SampleBlock(block); });
        ForEachCell({}, {counts[0] - 1, counts[1] - 1, counts[2] - 1}, 1, [&](Cell cell) { Visit(cell); });
    }

    float step;
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;

private:
    static constexpr int BlockSize = 3;

    template <class Action>
    static void ForEachCell(Cell first, Cell end, int stride, Action action) {
        // x runs fastest and every axis ascends. `Visit` depends on this to find the points of
        // lower neighbours already made.
        for (int z = first[2]; z < end[2]; z += stride) {
            for (int y = first[1]; y < end[1]; y += stride) {
                for (int x = first[0]; x < end[0]; x += stride) action(Cell{x, y, z});
            }
        }
    }

    int IndexOf(Cell cell) const { return cell[0] + cell[1] * strides[1] + cell[2] * strides[2]; }
    Vec3 PositionOf(Cell cell) const { return origin + Vec3(cell[0], cell[1], cell[2]) * step; }

    /// A block far from the surface needs only its middle sample.
    void SampleBlock(Cell first) {
        const float middle = distance(PositionOf({first[0] + 1, first[1] + 1, first[2] + 1}));
        // Samples lie at most 1.73 steps from the middle. Even if the field overstates by half,
        // 3.6 steps mean at least 2.4 real ones, so the sign can't change within the block.
        const bool isFar = std::abs(middle) > step * 3.6f;
        const auto end = [&](int axis) { return std::min(first[axis] + BlockSize, counts[axis]); };
        ForEachCell(first, {end(0), end(1), end(2)}, 1,
                    [&](Cell cell) { samples[IndexOf(cell)] = isFar ? middle : distance(PositionOf(cell)); });
    }

    void Visit(Cell cell) {
        const int index = IndexOf(cell);
        std::array<float, 8> corners;
        int insideCount = 0;
        for (int i = 0; i < 8; ++i) {
            // The bits of `i` choose the side on x, y and z: corner 5 is one step along x and one
            // along z.
            corners[i] = samples[index + (i & 1) + (i >> 1 & 1) * strides[1] + (i >> 2) * strides[2]];
            insideCount += corners[i] < 0;
        }
        if (insideCount == 0 || insideCount == 8) return;
        pointOfCell[index] = static_cast<uint32_t>(points.size());
        points.push_back(PositionOf(cell) + MeanCrossing(corners) * step);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            // Each grid edge is handled once, by the cell that starts at its lower end. A crossed
            // edge is shared by four cells, this one and those behind it along u, v and both, so
            // all four have points. Cells on the low border have no such neighbours.
            if ((corners[0] < 0) == (corners[1 << axis] < 0) || cell[u] == 0 || cell[v] == 0) continue;
            const uint32_t a = pointOfCell[index], c = pointOfCell[index - strides[u] - strides[v]];
            uint32_t b = pointOfCell[index - strides[u]], d = pointOfCell[index - strides[v]];
            // Whether the edge enters or leaves the body decides the winding; the swap makes every
            // quad face the same side.
            if (corners[0] >= 0) std::swap(b, d);
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }

    /// The mean of the places where the surface crosses a unit cell's edges.
    static Vec3 MeanCrossing(const std::array<float, 8>& corners) {
        const auto place = [](int i) { return Vec3(i & 1, i >> 1 & 1, i >> 2); };
        Vec3 sum;
        float crossings = 0;
        for (int from = 0; from < 8; ++from) {
            for (const int axisBit : {1, 2, 4}) {
                const int to = from | axisBit;
                // When the bit is already set, `to` equals `from` and is skipped here, so each of
                // the 12 edges counts once.
                if ((corners[from] < 0) == (corners[to] < 0)) continue;
                // Values of -1 and 3 put the crossing a quarter of the way along.
                sum += Math::Mix(place(from), place(to), corners[from] / (corners[from] - corners[to]));
                ++crossings;
            }
        }
        // Never divides by zero, as `Visit` only passes cells with corners on both sides.
        return sum / crossings;
    }

    // Only a reference, so the field must outlive the net.
    const Shape::Region& distance;
    Vec3 origin;
    Cell counts, strides;
    std::vector<float> samples;
    std::vector<uint32_t> pointOfCell;
};

}  // namespace

Vec3 FieldNormal(const Shape::Region& distance, Vec3 point, float probe) {
    Vec3 slope;
    // Four corners of a tetrahedron give the slope with four samples instead of six. Their sum is
    // zero, so the field's own value cancels out and only its change remains.
    for (const Vec3 corner : {Vec3{1, -1, -1}, Vec3{-1, -1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, 1}}) {
        slope += corner * distance(point + corner * probe);
    }
    return (slope / probe).Normalized();
}

Shape MeshField(const Shape::Region& distance, Bounds bounds, int cells, int triangles) {
    constexpr float LargestError = 0.05f;
    constexpr uint32_t Unused = ~0u;
    const SurfaceNet net(distance, bounds, cells);
    // Without a crossing there is no first point to hand to the simplifier.
    if (net.indices.empty()) return {};

    std::vector<uint32_t> indices(net.indices.size());
    // The buffer starts at full size because the simplifier needs that room, then shrinks to the
    // count it returns. The error limit can stop it before the target is reached.
    indices.resize(meshopt_simplify(indices.data(), net.indices.data(), indices.size(), &net.points[0].x,
                                    net.points.size(), sizeof(Vec3), std::min<size_t>(triangles * 3, indices.size()),
                                    LargestError, 0, nullptr));

    Shape shape;
    std::vector<uint32_t> newIndex(net.points.size(), Unused);
    for (uint32_t& index : indices) {
        // Numbers points in the order the triangles first use them, which leaves out those that
        // simplification dropped.
        if (newIndex[index] == Unused) {
            newIndex[index] = static_cast<uint32_t>(shape.vertices.size());
            const Vec3 point = net.points[index];
            Shape::Vertex& vertex = shape.vertices.emplace_back();
            vertex.normal = FieldNormal(distance, point, net.step * 0.35f);
            // Steps back along the normal by the measured distance. The limit of half a step keeps
            // a poor estimate from flinging the vertex away.
            vertex.position = point - vertex.normal * std::clamp(distance(point), -net.step / 2, net.step / 2);
        }
        index = newIndex[index];
    }
    for (size_t i = 0; i < indices.size(); i += 3)
        shape.triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}});
    return shape;
}
