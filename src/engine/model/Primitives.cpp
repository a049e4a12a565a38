/*
 * Builds basic triangle surfaces, and regions that tell inside from outside. Many solids are a
 * rule from a grid column and row to a position and a normal, which Grid joins into quads; turned
 * shapes reach it through Revolve, swept ones through StationsAlong. Flat faces are cut from an
 * outline by Fill. Normals must point outwards before triangles are added, because
 * Shape::AddTriangle takes the winding from them, so profiles run up the outside and closed
 * outlines run counter-clockwise.
 */
#include "engine/model/Primitives.h"

#include <algorithm>
#include <cmath>

namespace Shapes {
namespace {

/// Edges that meet at less than this cosine keep a crease.
constexpr float CreaseCosine = 0.64f;

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// The points with their normals, which lie to the right of the direction of travel. A crease gives its point twice,
/// and a closed outline ends with its first point again.
std::vector<ProfilePoint> WithNormals(Outline points, bool closed) {
    // Only neighbours in the list are compared, so a closed outline must not repeat its first
    // point at the end. An edge of no length would make normalOf divide by zero.
    const auto [duplicates, end] = std::ranges::unique(points, [](Vec2 a, Vec2 b) { return (a - b).Length() < 1e-6f; });
    points.erase(duplicates, end);
    const int count = static_cast<int>(points.size());
    std::vector<ProfilePoint> profile;
    if (count < 2) return profile;
    // A closed outline wraps, so edge -1 runs from the last point to the first. An open one
    // clamps, so an end point sees one edge twice and never creases.
    const auto edge = [&](int i) {
        i = closed ? (i + count) % count : std::clamp(i, 0, count - 2);
        return points[(i + 1) % count] - points[i];
    };
    const auto normalOf = [](Vec2 along) { return Vec2{along.y, -along.x} / along.Length(); };
    for (int i = 0; i < count; ++i) {
        const Vec2 before = normalOf(edge(i - 1)), after = normalOf(edge(i));
        // A square corner has cosine 0 and is split; an octagon's 45 degree turn has 0.71 and is
        // blended. The strip between a crease's two points has no area, so AddTriangle drops it.
        if (Vec2::Dot(before, after) < CreaseCosine) {
            profile.push_back({points[i], before});
            profile.push_back({points[i], after});
        } else {
            // The longer edge leads, so that a flat side next to a bevel is shaded flat.
            profile.push_back({points[i], (before * edge(i - 1).Length() + after * edge(i).Length()).Normalized()});
        }
    }
    // If the first point is a crease, its front copy carries the closing edge's normal, which is
    // the one needed here.
    if (closed) profile.push_back(profile.front());
    return profile;
}

// Gives the direction that Fill, Inward and outward normals depend on. The sum is twice the signed
// area: 2 for a unit square walked counter-clockwise, -2 for the reverse. A repeated closing point
// is dropped.
Outline CounterClockwise(Outline outline) {
    if (outline.size() > 1 && (outline.front() - outline.back()).Length() < 1e-6f) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// A grid of vertices joined into quads.
template <class VertexAt>
Shape Grid(int columns, int rows, VertexAt vertexAt) {
    // Quads reach back only to vertices already added, since AddTriangle reads them. There must be
    // two or more columns and rows, as uv divides by one less than each count.
    Shape grid;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto [position, normal] = vertexAt(column, row);
            Shape::Vertex& vertex = grid.vertices.emplace_back();
            vertex.position = position;
            vertex.normal = normal;
            vertex.uv = {column / (columns - 1.0f), row / (rows - 1.0f)};
            if (row == 0 || column == 0) continue;
            const auto last = static_cast<uint32_t>(row * columns + column);
            grid.AddTriangle(last - columns - 1, last - columns, last);
            grid.AddTriangle(last - columns - 1, last, last - 1);
        }
    }
    return grid;
}

// The extra column repeats the first position with u = 1. Its angle wraps to exactly 0, since the
// sine of a rounded full turn would leave the seam slightly open.
Shape Revolve(const std::vector<ProfilePoint>& profile, int sides) {
    return Grid(sides + 1, static_cast<int>(profile.size()), [&](int side, int row) {
        const float angle = 2 * Math::Pi * (side % sides) / sides;
        const auto turned = [&](Vec2 flat) { return Vec3{flat.x * std::cos(angle), flat.y, flat.x * std::sin(angle)}; };
        return std::pair{turned(profile[row].position), turned(profile[row].normal)};
    });
}

// Corner i must turn left and have no ring point in its triangle. The strict tests on the first
// two sides stop the triangle's own corners from counting, while a point on the cutting side, from
// c to a, does block the cut.
bool IsEar(const Outline& points, const std::vector<uint32_t>& ring, size_t i) {
    const size_t count = ring.size();
    const Vec2 a = points[ring[(i + count - 1) % count]], b = points[ring[i]], c = points[ring[(i + 1) % count]];
    if (Vec2::Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(ring, [&](uint32_t other) {
        const Vec2 point = points[other];
        return Vec2::Cross(b - a, point - a) > 0 && Vec2::Cross(c - b, point - b) > 0 &&
               Vec2::Cross(a - c, point - c) >= 0;
    });
}

/// Fills a counter-clockwise outline in the xy plane, facing +z, by cutting off the narrowest ear each time.
Shape Fill(const Outline& points) {
    Shape filled;
    std::vector<uint32_t> ring;
    for (Vec2 point : points) {
        ring.push_back(static_cast<uint32_t>(ring.size()));
        // Vertex i stays outline point i, which Extrude relies on to move the border.
        Shape::Vertex& vertex = filled.vertices.emplace_back();
        vertex.position = {point.x, point.y, 0};
        vertex.normal = Vec3::Forward;
    }
    // Each pass takes one corner off the ring. Width is the length of the new side, tested before
    // the costlier IsEar. If no corner passes, corner 0 is cut, so the loop still ends.
    for (size_t count = ring.size(); count >= 3; --count) {
        size_t ear = 0;
        float narrowest = Math::Infinity;
        for (size_t i = 0; i < count; ++i) {
            const float width = (points[ring[(i + 1) % count]] - points[ring[(i + count - 1) % count]]).Length();
            if (width >= narrowest || !IsEar(points, ring, i)) continue;
            narrowest = width;
            ear = i;
        }
        filled.AddTriangle(ring[(ear + count - 1) % count], ring[ear], ring[(ear + 1) % count]);
        ring.erase(ring.begin() + ear);
    }
    return filled;
}

/// For each point of a closed outline, the step that takes both its edges inwards by one unit.
Vec2 Inward(const Outline& outline, Vec2 point) {
    const size_t count = outline.size();
    const size_t i = std::ranges::find_if(outline, [&](Vec2 other) { return other == point; }) - outline.begin();
    const Vec2 before = (point - outline[(i + count - 1) % count]).Normalized();
    const Vec2 after = (outline[(i + 1) % count] - point).Normalized();
    // Both left normals summed, over 1 + cosine, shift each edge by one unit: a corner from (1, 0)
    // to (0, 1) gives (-1, 1). The floor of 0.5 acts on turns beyond 120 degrees and keeps the
    // step within 2.
    return Vec2{-before.y - after.y, before.x + after.x} / std::max(1 + Vec2::Dot(before, after), 0.5f);
}

// Spaces the values evenly over t from 0 to 1 and blends neighbours: {1, 3} at 0.25 gives 1.5. The
// list must not be empty, which Tube and Sweep check.
float SpreadValue(const std::vector<float>& values, float t) {
    const float place = t * (values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Math::Mix(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

/// One cross-section's place on a path.
struct Station {
    Vec3 centre, along, up;
    float scale;
    /// How far the surface's normal leans along the path, -1 to 1.
    float lean;

    Vec3 InPlane(Vec2 point) const { return Vec3::Cross(up, along) * point.x + up * point.y; }
};

std::vector<Station> StationsAlong(const std::vector<Vec3>& path, const std::vector<float>& scales) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Station> stations;
    for (int i = 0; i <= last; ++i) {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        const Vec3 span = path[after] - path[before];
        const Vec3 along = span.Normalized();
        // The first up comes from +y, or from +z on a path within about 18 degrees of vertical.
        // Later ones straighten the previous up against the new direction, so the section does not
        // suddenly spin.
        const Vec3 hint = i > 0 ? stations.back().up : std::abs(along.y) < 0.95f ? Vec3::Up : Vec3::Forward;
        // Lean is the sine of the wall's slope for a section of radius 1: a scale that drops by 3
        // over a span of 4 gives 3 / 5 = 0.6. Loft then takes 0.8 of the outward normal, which
        // keeps the length at 1.
        const float narrowing = SpreadValue(scales, 1.0f * before / last) - SpreadValue(scales, 1.0f * after / last);
        stations.push_back({path[i], along, (hint - along * Vec3::Dot(hint, along)).Normalized(),
                            SpreadValue(scales, 1.0f * i / last),
                            narrowing / std::max(std::hypot(narrowing, span.Length()), 1e-6f)});
    }
    return stations;
}

Shape Loft(const Outline& section, const std::vector<Station>& stations) {
    const std::vector<ProfilePoint> ring = WithNormals(section, true);
    return Grid(static_cast<int>(ring.size()), static_cast<int>(stations.size()), [&](int column, int row) {
        const Station& station = stations[row];
        const Vec3 outward = station.InPlane(ring[column].normal) * std::sqrt(1 - station.lean * station.lean);
        return std::pair{station.centre + station.InPlane(ring[column].position) * station.scale,
                         outward + station.along * station.lean};
    });
}

}  // namespace

Shape Box(Vec3 size, float radius, int detail) {
    radius = std::clamp(radius, 1e-3f, std::min({size.x, size.y, size.z}) / 2);
    detail = std::max(detail, 1);
    // A sphere pulled apart into its eight octants, and closed at top and bottom.
    const Vec3 core = size / 2.0f - Vec3{radius, radius, radius};
    // Each octant has its own detail + 1 columns and rows. With detail 2, columns 2 and 3 both
    // stand at 90 degrees but belong to different core corners, so the quads between them form a
    // flat side.
    const int quarter = detail + 1;
    Shape box = Grid(4 * quarter + 1, 2 * quarter, [&](int column, int row) {
        const int side = column / quarter % 4;
        const float around = (side + 1.0f * (column % quarter) / detail) * Math::Pi / 2;
        const float rise = (row / quarter - 1 + 1.0f * (row % quarter) / detail) * Math::Pi / 2;
        // Exactly 0 at the poles, where a rounded cosine is not, so each end row shrinks to four
        // points.
        const float level = row == 0 || row == 2 * quarter - 1 ? 0 : std::cos(rise);
        const Vec3 normal{std::cos(around) * level, std::sin(rise), std::sin(around) * level};
        const Vec3 octant{side == 0 || side == 3 ? 1.0f : -1.0f, row < quarter ? -1.0f : 1.0f, side < 2 ? 1.0f : -1.0f};
        return std::pair{core * octant + normal * radius, normal};
    });
    // The end rows leave a rectangle open between those points. One corner order serves both caps,
    // since AddTriangle winds by the normals.
    for (const int row : {0, 2 * quarter - 1}) {
        const auto corner = [&](int side) { return static_cast<uint32_t>(row * (4 * quarter + 1) + side * quarter); };
        box.AddTriangle(corner(0), corner(1), corner(2));
        box.AddTriangle(corner(0), corner(2), corner(3));
    }
    return box;
}

Shape Ellipsoid(Vec3 radii, int sides) {
    const int rows = std::max(2, (sides + 1) / 2 + sides / 10);
    std::vector<ProfilePoint> profile;
    for (int row = 0; row <= rows; ++row) {
        const Vec2 point{row == rows ? 0 : std::sin(Math::Pi * row / rows), -std::cos(Math::Pi * row / rows)};
        profile.push_back({point, point});
    }
    return Revolve(profile, sides).Scale(radii);
}

Shape Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, radius, sides, 1);
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    const float y = height / 2;
    return Lathe(Rounded({{0, -y}, {radius, -y}, {radius, y}, {0, y}}, bevel), sides);
}

Shape Cone(float radius, float height, int sides) {
    const float y = height / 2, soft = std::min(radius, height) * 0.12f;
    return Lathe(Rounded({{0, -y}, {radius, -y}, {soft * 0.7f, y}, {0, y}}, soft), sides);
}

Shape Torus(float radius, float thickness, int sides, int ringSides) {
    std::vector<ProfilePoint> profile;
    // Normals come straight from the circle; WithNormals would crease a ring of 7 sides, which
    // turns 51 degrees at each corner.
    for (Vec2 point : Circle(1, ringSides)) profile.push_back({Vec2{radius, 0} + point * thickness, point});
    profile.push_back(profile.front());
    return Revolve(profile, sides);
}

Shape Lathe(const Outline& profile, int sides) {
    std::vector<ProfilePoint> points = WithNormals(profile, false);
    for (ProfilePoint& point : points) {
        // A pole is repeated for each side, and tilted normals there would shade it like a
        // pinwheel. A tip whose normal is over about 50 degrees from vertical keeps its slant.
        const bool isRoundPole = point.position.x == 0 && std::abs(point.normal.y) > CreaseCosine;
        if (isRoundPole) point.normal = {0, std::copysign(1.0f, point.normal.y)};
    }
    return Revolve(points, sides);
}

Shape Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, int sides, int steps) {
    if (points.size() < 2 || radii.empty()) return {};
    std::vector<Vec3> path = SmoothPath(points, steps);
    // Two stations would read only the end radii, so each radius gets its own: {1, 3, 1} puts 3 at
    // the middle.
    if (path.size() == 2 && radii.size() > 2) {
        path.clear();
        for (size_t i = 0; i < radii.size(); ++i)
            path.push_back(Math::Mix(points[0], points[1], i / (radii.size() - 1.0f)));
    }
    std::vector<Station> stations = StationsAlong(path, radii);
    const Station first = stations.front(), last = stations.back();
    const int capRows = std::max(1, (sides + 2) / 4);
    // Rings are added outwards from both ends. With 8 sides there are two rows: one 0.71 radii
    // beyond the end and 0.71 as wide, then one a full radius beyond, closed to a point.
    for (int row = 1; row <= capRows; ++row) {
        const float rise = std::sin(Math::Pi / 2 * row / capRows);
        const float width = row == capRows ? 0 : std::cos(Math::Pi / 2 * row / capRows);
        const auto cap = [&](const Station& end, float way) {
            return Station{end.centre + end.along * (way * rise * end.scale), end.along, end.up, end.scale * width,
                           way * rise};
        };
        stations.insert(stations.begin(), cap(first, -1));
        stations.push_back(cap(last, 1));
    }
    const Outline circle = Circle(1, sides);
    return Grid(sides + 1, static_cast<int>(stations.size()), [&](int column, int row) {
        const Station& station = stations[row];
        const Vec3 outward = station.InPlane(circle[column % sides]);
        const float level = std::sqrt(std::max(0.0f, 1 - station.lean * station.lean));
        return std::pair{station.centre + outward * station.scale, outward * level + station.along * station.lean};
    });
}

Shape Tube(const std::vector<Vec3>& points, float radius, int sides, int steps) {
    return Tube(points, std::vector<float>{radius}, sides, steps);
}

Shape Sweep(const Outline& section, const std::vector<Vec3>& points, const std::vector<float>& scales, int steps) {
    if (points.size() < 2 || scales.empty()) return {};
    const Outline border = CounterClockwise(section);
    const std::vector<Station> stations = StationsAlong(SmoothPath(points, steps), scales);
    const auto cap = [&](const Station& end) {
        // An end shrunk to nothing needs no cap, and Scale cannot derive normals from a factor of
        // 0.
        if (end.scale <= 0) return Shape{};
        return Fill(border).Scale(end.scale).Turn(Quat::LookRotation(end.along, end.up)).Move(end.centre);
    };
    // Fill's face looks along the path, which is outwards at the finish but inwards at the start.
    return Loft(border, stations) + cap(stations.front()).Inverted() + cap(stations.back());
}

Shape Extrude(const Outline& outline, float depth, float bevel, int bevelSteps) {
    const Outline border = CounterClockwise(outline);
    // A bevel above half the depth would make the two rims cross.
    bevel = std::min(bevel, depth / 2);
    const int steps = bevel > 0 ? std::max(bevelSteps, 1) : 0;
    const std::vector<ProfilePoint> ring = WithNormals(border, true);
    // With 2 steps the rows stand at 90, 45, 0, 0, 45, 90 degrees, back to front. At 90 a point is
    // inset by the whole bevel at full depth, at 0 it is on the outline, and the two zeros span
    // the straight wall.
    const Shape wall = Grid(static_cast<int>(ring.size()), 2 * (steps + 1), [&](int column, int row) {
        const float way = row <= steps ? -1 : 1;
        const float angle = steps == 0 ? 0 : Math::Pi / 2 * (row <= steps ? steps - row : row - steps - 1) / steps;
        const auto [point, normal] = ring[column];
        const Vec2 inset = point + Inward(border, point) * (bevel * (1 - std::cos(angle)));
        return std::pair{Vec3{inset.x, inset.y, way * (depth / 2 - bevel * (1 - std::sin(angle)))},
                         Vec3{normal.x * std::cos(angle), normal.y * std::cos(angle), way * std::sin(angle)}};
    });
    // Triangles are cut on the full outline, then the border moves in to meet the wall's end row.
    // The negative z scale makes the back face, with normal and winding turned too.
    Shape face = Fill(border);
    for (size_t i = 0; i < border.size(); ++i) {
        const Vec2 inset = Inward(border, border[i]) * bevel;
        face.vertices[i].position += Vec3{inset.x, inset.y, depth / 2};
    }
    return wall + face + face.Scale(1, 1, -1);
}

Shape Slab(const Outline& outline, float height, float bevel, int bevelSteps) {
    return Extrude(outline, height, bevel, bevelSteps).Turn(90, 0, 0);
}

Shape Flat(const Outline& outline) {
    // The turn takes +z to -y, so the patch faces down until it is inverted.
    return Fill(CounterClockwise(outline)).Turn(90, 0, 0).Inverted();
}

Shape Sheet(const std::function<Vec3(float, float)>& pointAt, int uSteps, int vSteps) {
    constexpr float Probe = 2e-3f;
    return Grid(uSteps + 1, vSteps + 1, [&](int column, int row) {
        const float u = 1.0f * column / uSteps, v = 1.0f * row / vSteps;
        // Slopes are read just inside the border, where a sheet may pinch to a point.
        const float innerU = std::clamp(u, 2 * Probe, 1 - 2 * Probe), innerV = std::clamp(v, 2 * Probe, 1 - 2 * Probe);
        // The clamp keeps probes between 0.002 and 0.998. Only the directions of the slopes
        // matter, as both are normalized.
        const Vec3 alongU = (pointAt(innerU + Probe, innerV) - pointAt(innerU - Probe, innerV)) / Probe;
        const Vec3 alongV = (pointAt(innerU, innerV + Probe) - pointAt(innerU, innerV - Probe)) / Probe;
        return std::pair{pointAt(u, v), Vec3::Cross(alongV.Normalized(), alongU.Normalized()).Normalized()};
    });
}

Shape::Region Above(float y) {
    return Beyond({0, y, 0}, Vec3::Up);
}

Shape::Region Below(float y) {
    return Beyond({0, y, 0}, -Vec3::Up);
}

Shape::Region Beyond(Vec3 point, Vec3 direction) {
    // Above(2) gives -1 at height 3. The value is a distance only if the direction has unit
    // length.
    return [=](Vec3 other) { return Vec3::Dot(point - other, direction); };
}

Shape::Region Within(Vec3 centre, float radius) {
    return Within(centre, Vec3{radius, radius, radius});
}

Shape::Region Within(Vec3 centre, Vec3 radii) {
    // Measured in radii, not units: -1 at the centre, 0 on the surface, and 0.5 at 6 from the
    // centre of a sphere of radius 4.
    return [=](Vec3 point) { return ((point - centre) / radii).Length() - 1; };
}

}  // namespace Shapes
