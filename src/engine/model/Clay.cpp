/*
 * Models a body as a signed distance field, negative inside, and turns it into a painted mesh. The
 * setting calls change `next`, and each shape call ends in `Add`, which copies `next` into the
 * list of lumps. `Distance` folds the lumps together in the order they were added, so a lump added
 * after a carving one can fill its hollow again. `Mesh` samples that field within `Extent`, then
 * `Painted` colours the result by the nearest lump.
 */
#include "engine/model/Clay.h"

#include <algorithm>
#include <cmath>

#include "engine/model/FieldMesher.h"
#include "engine/model/Outline.h"

namespace {

// Where the two distances differ by less than `blend`, the result dips below both, which fills the
// crease. The dip is deepest when they are equal, at a quarter of `blend`: 0.1 and 0.1 with a
// blend of 0.4 give 0. A blend of 0 never reaches the division.
float SmoothMin(float a, float b, float blend) {
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

}  // namespace

Clay& Clay::Paint(Color color, float gloss) {
    const auto found = std::ranges::find_if(
        finishes, [&](const Finish& finish) { return finish.color == color && finish.gloss == gloss; });
    // For a new finish this is the old size, the very slot that `push_back` fills. It must be
    // worked out first, because growing the vector invalidates `found`.
    next.finish = static_cast<int>(found - finishes.begin());
    if (found == finishes.end()) finishes.push_back({color, gloss});
    return *this;
}

Clay& Clay::Blend(float distance) {
    next.blend = distance;
    return *this;
}

Clay& Clay::Carve(bool carve) {
    next.carves = carve;
    return *this;
}

Clay& Clay::Mirror(bool mirror) {
    next.mirrored = mirror;
    return *this;
}

Clay& Clay::Ball(Vec3 centre, float radius) {
    return Egg(centre, {radius, radius, radius});
}

Clay& Clay::Egg(Vec3 centre, Vec3 radii, Vec3 turn) {
    return Add(Kind::Egg, centre, radii, 0, 0, turn);
}

Clay& Clay::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    return Add(Kind::Limb, from, to - from, fromRadius, toRadius, {});
}

Clay& Clay::Strand(const std::vector<Vec3>& points, float fromRadius, float toRadius) {
    const std::vector<Vec3> path = Shapes::SmoothPath(points, 2);
    const auto radiusAt = [&](size_t i) { return Math::Mix(fromRadius, toRadius, i / (path.size() - 1.0f)); };
    // Full blending would swell every joint.
    const float blend = next.blend;
    for (size_t i = 1; i < path.size(); ++i) {
        Limb(path[i - 1], path[i], radiusAt(i - 1), radiusAt(i));
        // The first limb melts into the body with the caller's blend; later joints use at most a
        // fifth of their radius. The caller's value is put back at the end.
        next.blend = std::min(blend, radiusAt(i) * 0.2f);
    }
    return Blend(blend);
}

Clay& Clay::Block(Vec3 centre, Vec3 size, float radius, Vec3 turn) {
    return Add(Kind::Block, centre, size / 2.0f, radius, radius, turn);
}

Clay& Clay::Hoop(Vec3 centre, float radius, float thickness, Vec3 turn) {
    // The extent is the half size of the box around the ring; its y doubles as the tube's radius
    // in `Lump::Distance`.
    return Add(Kind::Hoop, centre, {radius + thickness, thickness, radius + thickness}, radius, radius, turn);
}

Clay& Clay::Add(Kind kind, Vec3 centre, Vec3 extent, float radius, float endRadius, Vec3 turn) {
    Lump& lump = lumps.emplace_back(next);
    lump.kind = kind;
    lump.centre = centre;
    lump.extent = extent;
    lump.radius = radius;
    lump.endRadius = endRadius;
    lump.untwist = Quat::Euler(turn).Inverse();
    lump.isTurned = turn.Length() > 0;
    // The first lump stays the reflected one and the copy becomes the plain one. The temporary is
    // made before the vector grows, as growth may move the storage `lump` refers to.
    if (lump.mirrored) lumps.emplace_back(Lump(lump)).mirrored = false;
    return *this;
}

float Clay::Lump::Distance(Vec3 point) const {
    // Reflecting the point gives the same distance as reflecting the lump. It has to come before
    // the shift and the turn, because the mirror plane is the model's x = 0.
    if (mirrored) point.x = -point.x;
    point = point - centre;
    if (isTurned) point = untwist * point;
    switch (kind) {
        case Kind::Egg: {
            const Vec3 unit = point / extent;
            const float reach = unit.Length(), slope = (unit / extent).Length();
            // An estimate, exact for a ball: with radius 2 and a point 3 away, reach is 1.5 and
            // slope 0.75, giving 1. At the centre the slope is 0, so the smallest radius is used.
            return slope > 0 ? reach * (reach - 1) / slope : -std::min({extent.x, extent.y, extent.z});
        }
        case Kind::Limb: {
            // The nearest place along the limb, from 0 to 1. The floor keeps a limb of no length
            // from dividing by zero; it acts as a ball of the first radius.
            const float t =
                std::clamp(Vec3::Dot(point, extent) / std::max(Vec3::Dot(extent, extent), 1e-9f), 0.0f, 1.0f);
            return (point - extent * t).Length() - (radius + (endRadius - radius) * t);
        }
        case Kind::Block: {
            // Measures to a box shrunk by `radius`, then takes the radius off again, which rounds
            // the edges. Half size 1, radius 0.2 and a point at x = 1.5 give 0.7 - 0.2 = 0.5.
            const Vec3 outside = point.Abs() - extent + Vec3{radius, radius, radius};
            return Vec3::Max(outside, Vec3{}).Length() + std::min(std::max({outside.x, outside.y, outside.z}), 0.0f) -
                   radius;
        }
        case Kind::Hoop: return Vec2{Vec2{point.x, point.z}.Length() - radius, point.y}.Length() - extent.y;
    }
    return 0;
}

float Clay::Distance(Vec3 point) const {
    float distance = 1e9f;
    for (const Lump& lump : lumps) {
        const float own = lump.Distance(point);
        // Carving keeps the larger of the body's distance and the lump's negated one: -0.5 in the
        // body and -0.2 in the carver give 0.2, now outside.
        distance = lump.carves ? -SmoothMin(-distance, own, lump.blend) : SmoothMin(distance, own, lump.blend);
    }
    return distance;
}

Vec3 Clay::Normal(Vec3 point) const {
    return FieldNormal([this](Vec3 at) { return Distance(at); }, point, 0.01f);
}

Bounds Clay::Extent() const {
    Bounds bounds;
    for (const Lump& lump : lumps) {
        if (lump.carves) continue;
        const auto include = [&](Vec3 centre, Vec3 reach) {
            if (lump.mirrored) centre.x = -centre.x;
            // Blending makes the surface bulge beyond the lumps, so the box needs slack.
            reach += Vec3::One * (lump.blend / 2);
            bounds.Encapsulate(Bounds{centre - reach, centre + reach});
        };
        if (lump.kind == Kind::Limb) {
            include(lump.centre, Vec3::One * lump.radius);
            include(lump.centre + lump.extent, Vec3::One * lump.endRadius);
            continue;
        }
        const auto reachAlong = [&](Vec3 axis) {
            // Brings a model axis into the lump's own space to find the half width along it. The
            // length is exact for an ellipsoid; the sum of sizes is that of a box, which also
            // encloses a hoop.
            const Vec3 part = (lump.untwist * axis) * lump.extent;
            return lump.kind == Kind::Egg ? part.Length() : std::abs(part.x) + std::abs(part.y) + std::abs(part.z);
        };
        include(lump.centre, {reachAlong(Vec3::Right), reachAlong(Vec3::Up), reachAlong(Vec3::Forward)});
    }
    return bounds;
}

Shape Clay::Painted(Shape shape) const {
    const Finish& base = finishes[lumps.front().finish];
    shape = shape.Paint(base.color, base.gloss);
    for (int index = 0; index < static_cast<int>(finishes.size()); ++index) {
        const auto hasFinish = [index](const Lump& lump) { return lump.finish == index; };
        // The first lump's finish already covers everything, and a finish that no lump took needs
        // no region.
        if (hasFinish(lumps.front()) || std::ranges::none_of(lumps, hasFinish)) continue;
        // A point belongs to the lump whose own surface is nearest.
        const auto nearestIsOwn = [&](Vec3 point) {
            float own = Math::Infinity, other = Math::Infinity;
            for (const Lump& lump : lumps) {
                float& nearest = hasFinish(lump) ? own : other;
                nearest = std::min(nearest, std::abs(lump.Distance(point)));
            }
            // Negative where a lump of this finish is nearest. Carving lumps count too, which
            // paints their hollows.
            return own - other;
        };
        shape = shape.PaintIn(nearestIsOwn, finishes[index].color, finishes[index].gloss);
    }
    return shape;
}

Shape Clay::Mesh(int triangles, int cells) const {
    // Also true with no lumps at all, so `Painted` can rely on there being a first one.
    if (std::ranges::all_of(lumps, &Lump::carves)) return {};
    // A finer mesh gets a finer grid: 1000 triangles give 37 cells, and the limits keep it from 28
    // to 64.
    if (cells <= 0) cells = std::clamp(static_cast<int>(std::sqrt(triangles) * 1.2f), 28, 64);
    return Painted(MeshField([this](Vec3 point) { return Distance(point); }, Extent(), cells, triangles));
}
