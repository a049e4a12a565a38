/*
 * Darkens the vertex colours of a shape where its own surface, or a floor beneath it, is close by.
 * The surface is first entered into a coarse grid of cells. From each vertex a fixed set of rays
 * then steps through that grid, and the weighted share that is stopped becomes the shade. The grid
 * has to be complete before the first ray, and shading changes colours alone, so the order of the
 * vertices does not matter.
 */
#include <algorithm>
#include <cmath>

#include "engine/model/Shape.h"

namespace {

constexpr int CellsAlongLongestSide = 56;
constexpr int RayCount = 40;
constexpr int RaySteps = 9;
/// In cells: rays start this far off the surface, so that it does not shade itself.
constexpr float RayClearance = 1.6f;
constexpr float DeepestShade = 0.4f;

/// Which cells of a coarse grid the surface passes through.
class SurfaceGrid {
public:
    explicit SurfaceGrid(const Shape& shape) : bounds(shape.Extent()) {
        const Vec3 size = bounds.Size();
        // The lower limit keeps the cell size above zero for a shape without extent.
        cell = std::max({size.x, size.y, size.z, 1e-4f}) / CellsAlongLongestSide;
        for (const Shape::Triangle& triangle : shape.triangles) {
            const auto [a, b, c] = triangle.corners;
            Fill(shape.vertices[a].position, shape.vertices[b].position, shape.vertices[c].position);
        }
    }

    bool IsFilled(Vec3 point) const {
        const int index = IndexOf(point);
        return index >= 0 && filled[index];
    }

    Bounds bounds;
    float cell;

private:
    // One more than the cells along the longest side, since a point on the far border has
    // coordinate 56.
    static constexpr int Side = CellsAlongLongestSide + 1;

    int IndexOf(Vec3 point) const {
        const Vec3 at = (point - bounds.min) / cell;
        // Tested before the casts, which would turn -0.5 into cell 0.
        if (!(std::min({at.x, at.y, at.z}) >= 0 && std::max({at.x, at.y, at.z}) < Side)) return -1;
        return (static_cast<int>(at.z) * Side + static_cast<int>(at.y)) * Side + static_cast<int>(at.x);
    }

    void Fill(Vec3 a, Vec3 b, Vec3 c) {
        // An edge 10 cells long gets 15 steps of 0.67 cells. Steps shorter than a cell keep wide
        // holes out of the filled surface.
        const int steps =
            1 + static_cast<int>(std::max({(b - a).Length(), (c - a).Length(), (c - b).Length()}) / cell * 1.4f);
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; i + j <= steps; ++j) {
                const int index = IndexOf(a + (b - a) * (1.0f * i / steps) + (c - a) * (1.0f * j / steps));
                if (index >= 0) filled[index] = true;
            }
        }
    }

    std::vector<uint8_t> filled = std::vector<uint8_t>(Side * Side * Side);
};

std::array<Vec3, RayCount> EvenDirections() {
    constexpr float GoldenAngle = 2.399963f;
    std::array<Vec3, RayCount> directions;
    for (int i = 0; i < RayCount; ++i) {
        const float y = 1 - (2 * i + 1.0f) / RayCount;
        const float radius = std::sqrt(1 - y * y);
        directions[i] = {std::cos(i * GoldenAngle) * radius, y, std::sin(i * GoldenAngle) * radius};
    }
    return directions;
}

/// The share of the vertex's sky that near surfaces cover, 0 to 1.
float Coverage(const SurfaceGrid& grid, const Shape::Vertex& vertex, bool onFloor) {
    static const auto directions = EvenDirections();
    const Vec3 start = vertex.position + vertex.normal * (grid.cell * RayClearance);
    float covered = 0, total = 0;
    for (Vec3 direction : directions) {
        const float weight = Vec3::Dot(direction, vertex.normal);
        // Leaves out rays that point into the surface or nearly along it.
        if (weight < 0.15f) continue;
        total += weight;
        for (int step = 1; step <= RaySteps; ++step) {
            const Vec3 point = start + direction * (grid.cell * step);
            if (!grid.IsFilled(point) && !(onFloor && point.y < grid.bounds.min.y)) continue;
            // A near hit covers more: 0.8 of the ray's weight at step 3, but 0.4 at step 9.
            covered += weight * (1 - 0.6f * step / RaySteps);
            break;
        }
    }
    return total > 0 ? covered / total : 0;
}

/// Shade deepens a colour's own hue and leans warm, so that creases never turn grey. Alpha dims the ambient light.
Color Shaded(Color color, float shade) {
    const auto channel = [shade](float value, float depth) {
        // Dark channels lose a larger part. At shade 0.4 and depth 1, a value of 1 keeps 0.7 of
        // itself and a value of 0.2 keeps 0.54.
        return value * (1 - shade * depth * (1.25f - 0.5f * value));
    };
    return {channel(color.r, 0.8f), channel(color.g, 1), channel(color.b, 1.05f), color.a * (1 - shade)};
}

}  // namespace

Shape Shape::Occlude(float strength, bool onFloor) const {
    const SurfaceGrid grid(*this);
    Shape shaded = *this;
    for (Vertex& vertex : shaded.vertices) {
        // The limit takes effect once coverage times strength passes 1.5.
        vertex.color = Shaded(vertex.color, std::min(Coverage(grid, vertex, onFloor) * strength * DeepestShade, 0.6f));
    }
    return shaded;
}
