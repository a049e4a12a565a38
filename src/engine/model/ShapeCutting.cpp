/*
 * Cuts triangle meshes along region borders and parallel planes, and changes how finely they are
 * divided. The two cuts work in place: they empty the triangle list and refill it, append new
 * vertices behind the old ones, and return flags or layer numbers that run parallel to the new
 * triangles. Select then turns flags into separate shapes, so nothing may reorder or add triangles
 * between a cut and its selection. Refine shares the same edge splitting, while Reduce leaves the
 * choice of triangles to meshoptimizer.
 */
#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/model/Shape.h"
#include "engine/model/ShapeMath.h"

namespace {

/// Makes one new vertex for each edge that is split, shared by the triangles on both sides.
class EdgeSplitter {
public:
    explicit EdgeSplitter(std::vector<Shape::Vertex>& vertices) : vertices(vertices) {}

    /// `where` gives the fraction of the way from its first argument to its second.
    template <class Where>
    uint32_t Split(uint32_t a, uint32_t b, Where where) {
        // The triangles on either side may list the edge in opposite directions. Ordering its ends
        // gives both the same key and lets `where` measure from the same end.
        if (a > b) std::swap(a, b);
        const auto [entry, isNew] = made.try_emplace(uint64_t{a} << 32 | b, static_cast<uint32_t>(vertices.size()));
        if (isNew) {
            const float t = where(vertices[a].position, vertices[b].position);
            vertices.push_back(BlendVertices(vertices[a], vertices[b], t));
        }
        return entry->second;
    }

private:
    std::vector<Shape::Vertex>& vertices;
    std::unordered_map<uint64_t, uint32_t> made;
};

/// How far from `from` to `to` the region's border lies.
float FindBorder(const Shape::Region& region, Vec3 from, Vec3 to) {
    constexpr int Halvings = 5;
    float low = 0, high = 1, lowValue = region(from), highValue = region(to);
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        const float value = region(Math::Mix(from, to, middle));
        if ((value < 0) == (lowValue < 0)) {
            low = middle;
            lowValue = value;
        } else {
            high = middle;
            highValue = value;
        }
    }
    return Math::Mix(low, high, lowValue / (lowValue - highValue));
}

}  // namespace

// A value below zero is inside, and exactly zero is outside. Sides are judged at the corners
// alone, so a region that crosses a triangle without separating its corners leaves it whole.
std::vector<bool> Shape::CutAlong(const Region& region) {
    std::vector<bool> vertexInside;
    for (const Vertex& vertex : vertices) vertexInside.push_back(region(vertex.position) < 0);

    EdgeSplitter splitter(vertices);
    const auto border = [&](Vec3 from, Vec3 to) { return FindBorder(region, from, to); };
    std::vector<bool> inside;
    // Moving the old list out lets the loop refill `triangles`. Its corners are all old vertices,
    // so `vertexInside` needs no entries for new ones.
    for (Triangle triangle : std::exchange(triangles, {})) {
        const auto add = [&](uint32_t a, uint32_t b, uint32_t c, bool isInside) {
            triangles.push_back({{a, b, c}, triangle.slot});
            inside.push_back(isInside);
        };
        auto& [a, b, c] = triangle.corners;
        if (vertexInside[a] == vertexInside[b] && vertexInside[b] == vertexInside[c]) {
            add(a, b, c, vertexInside[a]);
            continue;
        }
        // Bring the corner that is alone on its side to the front.
        while (vertexInside[b] != vertexInside[c]) std::ranges::rotate(triangle.corners, triangle.corners.begin() + 1);
        // The rotation kept the winding and changed what a, b and c refer to. Now the cut leaves
        // the tip a, ab, ac and a four-sided rest, which takes two triangles.
        const uint32_t ab = splitter.Split(a, b, border);
        const uint32_t ac = splitter.Split(a, c, border);
        add(a, ab, ac, vertexInside[a]);
        add(ab, b, c, !vertexInside[a]);
        add(ab, c, ac, !vertexInside[a]);
    }
    return inside;
}

// Copies the triangles whose flag equals `wanted`, with just the vertices they use, numbered in
// order of first use. Two selections from one shape share no vertices, so a seam between them has
// its own on both sides.
Shape Shape::Select(const std::vector<bool>& flags, bool wanted) const {
    constexpr uint32_t Unused = ~0u;
    std::vector<uint32_t> newIndex(vertices.size(), Unused);
    Shape selected;
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (flags[i] != wanted) continue;
        for (uint32_t& corner : selected.triangles.emplace_back(triangles[i]).corners) {
            if (newIndex[corner] == Unused) {
                newIndex[corner] = static_cast<uint32_t>(selected.vertices.size());
                selected.vertices.push_back(vertices[corner]);
            }
            corner = newIndex[corner];
        }
    }
    return selected;
}

Shape Shape::Keep(const Region& region) const {
    Shape cut = *this;
    return cut.Select(cut.CutAlong(region), true);
}

// A negative gloss keeps the gloss the surface had. The patch owns its border vertices, so the
// colour ends sharply there.
Shape Shape::PaintIn(const Region& region, Color color, float gloss) const {
    Shape cut = *this;
    const std::vector<bool> inside = cut.CutAlong(region);
    Shape patch = cut.Select(inside, true);
    for (Vertex& vertex : patch.vertices) {
        vertex.color = color;
        if (gloss >= 0) vertex.gloss = gloss;
    }
    return cut.Select(inside, false) + patch;
}

// Layer n lies above planes[n - 1] and reaches up to and including planes[n]. With planes 0, 1 and
// 2, heights 0.5 and 1 are in layer 1 and height 3 is in layer 3. `planes` must ascend, as the
// layer is found by binary search.
std::vector<int> Shape::CutAcross(Vec3 axis, const std::vector<float>& planes) {
    const auto heightOf = [&](uint32_t vertex) { return Vec3::Dot(vertices[vertex].position, axis); };
    const auto layerOf = [&](uint32_t vertex) {
        return static_cast<int>(std::ranges::lower_bound(planes, heightOf(vertex)) - planes.begin());
    };
    // An edge can cross several planes, so new vertices are remembered per plane. The copies share
    // one vertex list.
    std::vector<EdgeSplitter> splitters(planes.size(), EdgeSplitter(vertices));
    const auto crossing = [&](uint32_t a, uint32_t b, int plane) {
        return splitters[plane].Split(a, b, [&](Vec3 from, Vec3 to) {
            return Math::InverseLerp(Vec3::Dot(from, axis), Vec3::Dot(to, axis), planes[plane]);
        });
    };
    std::vector<int> layers;
    for (const Triangle& triangle : std::exchange(triangles, {})) {
        // Walking round the triangle gathers, for each layer, the polygon that lies in it.
        std::map<int, std::vector<uint32_t>> polygons;
        for (int edge = 0; edge < 3; ++edge) {
            const uint32_t from = triangle.corners[edge], to = triangle.corners[(edge + 1) % 3];
            const int last = layerOf(to), way = last > layerOf(from) ? 1 : -1;
            polygons[layerOf(from)].push_back(from);
            // An edge from layer 0 to layer 2 crosses planes 0 and 1, and on the way back 1 and 0:
            // the lower of two neighbouring layer numbers is the plane between them. The cut
            // belongs to the polygons on both sides.
            for (int layer = layerOf(from); layer != last; layer += way) {
                const uint32_t cut = crossing(from, to, std::min(layer, layer + way));
                polygons[layer].push_back(cut);
                polygons[layer + way].push_back(cut);
            }
        }
        for (const auto& [layer, polygon] : polygons) {
            // Slices of a triangle are convex, so a fan from the first point fills them and keeps
            // the winding.
            for (size_t i = 2; i < polygon.size(); ++i) {
                triangles.push_back({{polygon[0], polygon[i - 1], polygon[i]}, triangle.slot});
                layers.push_back(layer);
            }
        }
    }
    return layers;
}

namespace {

/// The distances `offset` + n * `spacing` along the axis, from just before the shape to just after it.
std::vector<float> PlanesThrough(const Shape& shape, Vec3 axis, float spacing, float offset) {
    std::vector<float> planes;
    if (shape.vertices.empty() || spacing <= 0) return planes;
    const auto along = [&](const Shape::Vertex& vertex) {
        return (Vec3::Dot(vertex.position, axis) - offset) / spacing;
    };
    const auto [first, last] = std::ranges::minmax(shape.vertices, {}, along);
    // Heights from 0.2 to 2.5 with spacing 1 and offset 0 give planes 0, 1, 2 and 3.
    for (int i = Math::FloorToInt(along(first)); i <= Math::CeilToInt(along(last)); ++i)
        planes.push_back(offset + i * spacing);
    return planes;
}

}  // namespace

Shape Shape::Slice(Vec3 axis, float spacing) const {
    axis = axis.Normalized();
    Shape sliced = *this;
    sliced.CutAcross(axis, PlanesThrough(*this, axis, spacing, 0));
    return sliced;
}

Shape Shape::Stripes(Vec3 axis, float spacing, float width, Color color, float offset) const {
    axis = axis.Normalized();
    // Keeping stripes narrower than the spacing stops neighbours from overlapping, so the edges
    // ascend as CutAcross needs.
    const float half = std::min(width, spacing * 0.99f) / 2;
    std::vector<float> edges;
    for (float middle : PlanesThrough(*this, axis, spacing, offset))
        edges.insert(edges.end(), {middle - half, middle + half});
    Shape cut = *this;
    std::vector<bool> inStripe;
    // Edges come in pairs, so odd layers lie within a stripe. Stripes of width 0.4 around 0 and 1
    // have edges -0.2, 0.2, 0.8 and 1.2: height 0.1 is in layer 1 and painted, 0.5 is in layer 2
    // and not.
    for (int layer : cut.CutAcross(axis, edges)) inStripe.push_back(layer % 2 == 1);
    return cut.Select(inStripe, false) + cut.Select(inStripe, true).Paint([color](Vec3) { return color; });
}

// Slots are simplified one at a time so that triangles keep theirs. More triangles than asked for
// can remain, since the error limit may stop the work early.
Shape Shape::Reduce(int triangleCount) const {
    constexpr float LargestError = 0.03f;
    if (TriangleCount() <= triangleCount) return *this;
    Shape reduced{.vertices = vertices, .triangles = {}};
    for (int slot = 0; slot <= std::ranges::max(triangles, {}, &Triangle::slot).slot; ++slot) {
        std::vector<uint32_t> indices;
        for (const Triangle& triangle : triangles) {
            if (triangle.slot == slot) indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
        }
        // A slot with 300 of 1000 triangles has 900 indices. A request for 100 triangles leaves it
        // 900 * 100 / 1000 = 90 of them, or 30 triangles.
        const size_t wanted = indices.size() * triangleCount / triangles.size();
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                        vertices.size(), sizeof(Vertex), wanted, LargestError, 0, nullptr));
        for (size_t i = 0; i < indices.size(); i += 3)
            reduced.triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}, slot});
    }
    return reduced.Select(std::vector<bool>(reduced.triangles.size(), true), true);
}

// Halves the longest edge of a triangle until none exceeds the limit. An edge is split because of
// its length alone, so the triangles on both sides come to split it at the same shared vertex and
// no gap opens.
Shape Shape::Refine(float longestEdge) const {
    // With a limit of zero the halving would not end.
    if (longestEdge <= 0) return *this;
    Shape refined{.vertices = vertices, .triangles = {}};
    EdgeSplitter splitter(refined.vertices);
    std::vector<Triangle> waiting = triangles;
    while (!waiting.empty()) {
        Triangle triangle = waiting.back();
        waiting.pop_back();
        const auto edgeLength = [&](int edge) {
            return (refined.vertices[triangle.corners[edge]].position -
                    refined.vertices[triangle.corners[(edge + 1) % 3]].position)
                .Length();
        };
        const int longest = std::ranges::max({0, 1, 2}, {}, edgeLength);
        // The negated test also ends the splitting when the length is not a number.
        if (!(edgeLength(longest) > longestEdge)) {
            refined.triangles.push_back(triangle);
            continue;
        }
        std::ranges::rotate(triangle.corners, triangle.corners.begin() + longest);
        const auto [a, b, c] = triangle.corners;
        const uint32_t middle = splitter.Split(a, b, [](Vec3, Vec3) { return 0.5f; });
        waiting.push_back({{a, middle, c}, triangle.slot});
        waiting.push_back({{middle, b, c}, triangle.slot});
    }
    return refined;
}
