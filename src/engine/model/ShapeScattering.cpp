/*
 * Places copies of a piece over a surface, and lays a shape down onto one. Scatter draws random
 * points through SurfaceSampler, keeps those with the most room around them, and joins a varied
 * copy of the piece at each. Drape asks TopAt for the ground at a vertex and lifts the vertex by
 * its height. Scatter takes all its randomness from one generator, so adding or reordering draws
 * moves the pieces that a seed gives.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/Rng.h"
#include "engine/model/Shape.h"
#include "engine/model/ShapeMath.h"

namespace {

/// Picks points of a surface, each part of it as likely as its area.
class SurfaceSampler {
public:
    explicit SurfaceSampler(const Shape& shape) : shape(shape) {
        float area = 0;
        for (const Shape::Triangle& triangle : shape.triangles) {
            const auto at = [&](int corner) { return shape.vertices[triangle.corners[corner]].position; };
            area += Vec3::Cross(at(1) - at(0), at(2) - at(0)).Length();
            areaSoFar.push_back(area);
        }
    }

    Shape::Vertex Sample(Rng& rng) const {
        // The sums hold doubled areas, which cancels out because the draw is scaled by the last
        // sum. With sums 1 and 4, a draw of 0.5 looks for 2 and finds the second triangle. The
        // shape must have a triangle.
        const auto found = std::ranges::lower_bound(areaSoFar, rng.Value() * areaSoFar.back());
        const auto [a, b, c] = shape.triangles[found - areaSoFar.begin()].corners;
        const Shape::Vertex onEdge = BlendVertices(shape.vertices[b], shape.vertices[c], rng.Value());
        // The square root evens out the density: the first half of the way from a to the far edge
        // holds a quarter of the area, so 0.25 has to give 0.5.
        return BlendVertices(shape.vertices[a], onEdge, std::sqrt(rng.Value()));
    }

private:
    const Shape& shape;
    std::vector<float> areaSoFar;
};

float DistanceToNearest(const std::vector<Shape::Vertex>& places, Vec3 point) {
    float nearest = Math::Infinity;
    for (const Shape::Vertex& place : places) nearest = std::min(nearest, (place.position - point).Length());
    return nearest;
}

/// The highest point of the surface straight above or below `point`.
std::optional<Shape::Vertex> TopAt(const Shape& surface, Vec3 point) {
    std::optional<Shape::Vertex> top;
    // Twice the signed area of the triangle these two form with `point`, seen from above. The
    // height of `point` drops out.
    const auto span = [point](Vec3 from, Vec3 to) { return Vec3::Cross(from - point, to - point).y; };
    for (const Shape::Triangle& triangle : surface.triangles) {
        const Shape::Vertex& a = surface.vertices[triangle.corners[0]];
        const Shape::Vertex& b = surface.vertices[triangle.corners[1]];
        const Shape::Vertex& c = surface.vertices[triangle.corners[2]];
        const Vec3 areas{span(b.position, c.position), span(c.position, a.position), span(a.position, b.position)};
        const float total = areas.x + areas.y + areas.z;
        // Skips triangles that face down or stand upright. The small tolerance keeps a point on a
        // shared edge from missing both neighbours.
        if (total <= 0 || std::min({areas.x, areas.y, areas.z}) < -1e-4f * total) continue;
        const Vec3 shares = areas / total;
        // Fields other than position and normal stay those of the first corner.
        Shape::Vertex hit = a;
        hit.position = a.position * shares.x + b.position * shares.y + c.position * shares.z;
        hit.normal = (a.normal * shares.x + b.normal * shares.y + c.normal * shares.z).Normalized();
        if (!top || hit.position.y > top->position.y) top = hit;
    }
    return top;
}

}  // namespace

Shape Shape::Scatter(const Shape& piece, int count, int seed, const std::function<bool(Vec3, Vec3)>& where) const {
    // Of several candidates for each place, the one farthest from the others wins, which spreads them evenly.
    constexpr int Candidates = 8;
    constexpr int MostTries = 80;
    if (triangles.empty()) return {};
    const SurfaceSampler sampler(*this);
    Rng rng(seed);
    std::vector<Vertex> places;
    Shape scattered;
    for (int i = 0; i < count; ++i) {
        std::optional<Vertex> best;
        float bestRoom = -1;
        for (int attempt = 0, seen = 0; attempt < MostTries && seen < Candidates; ++attempt) {
            const Vertex candidate = sampler.Sample(rng);
            if (where && !where(candidate.position, candidate.normal)) continue;
            ++seen;
            const float room = DistanceToNearest(places, candidate.position);
            // With no places yet the room is infinite, so the first accepted candidate stays.
            if (room <= bestRoom) continue;
            best = candidate;
            bestRoom = room;
        }
        // If `where` refuses all 80 tries the place is left out, so there can be fewer than
        // `count` pieces.
        if (!best) continue;
        places.push_back(*best);
        const Shape varied = piece.Scale(rng.Range(0.85f, 1.15f)).Turn(0, rng.Value() * 360, 0);
        scattered += varied.Aim(best->normal).Move(best->position);
    }
    return scattered;
}

Shape Shape::Drape(const Shape& surface) const {
    if (surface.vertices.empty()) return *this;
    Shape draped = *this;
    for (Vertex& vertex : draped.vertices) {
        const auto sideways = [&](const Vertex& other) {
            return std::hypot(other.position.x - vertex.position.x, other.position.z - vertex.position.z);
        };
        std::optional<Vertex> ground = TopAt(surface, vertex.position);
        // Where no surface lies above or below, the surface vertex nearest in x and z serves as
        // ground.
        if (!ground) ground = std::ranges::min(surface.vertices, {}, sideways);
        // The vertex's own y counts as its height above the ground.
        vertex.position.y += ground->position.y;
        vertex.normal = Quat::FromTo(Vec3::Up, ground->normal) * vertex.normal;
    }
    return draped;
}
