/*
 * Turns a guide line's positions into dashes along a smooth path, drawn as one mesh, and removes
 * dashes as the knife passes. Positions must be added before Prepare; fewer than two give no
 * dashes. Each removal rebuilds the mesh from the dashes left.
 */
#include "game/fish/sashimi/SliceLine.h"

#include "engine/math/BezierPath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/utilities/VectorUtility.h"

namespace {

/// Keeps the dashes from fighting with the face that they lie on.
constexpr float Clearance = 0.01f;
constexpr float FarthestDistance = 10;
constexpr std::array<Vec2, 4> DashCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

void SliceLine::Prepare(float width) {
    points.clear();
    if (poistions.size() > 1) {
        const BezierPath path = BezierPath::Through(poistions);
        // The first dash lies one offset in, and none passes the end: a path of 0.35 with offset
        // 0.1 gets dashes at 0.1, 0.2 and 0.3. The offset must be positive, or the loop would not
        // end.
        for (float distance = 0; distance < path.Length() - offset;) {
            distance += offset;
            points.push_back({path.PointAt(distance), path.RotationAt(distance), sizeY, sizeZ, width / 2});
        }
    }
    Rebuild();
}

void SliceLine::Rebuild() {
    MeshData data;
    for (const Point& dash : points) {
        const auto first = uint32_t(data.positions.size());
        for (const Vec2 uv : DashCorners) {
            const Vec3 corner{dash.offsetX + Clearance, (uv.y - 0.5f) * dash.sizeY, (uv.x - 0.5f) * dash.sizeZ};
            data.positions.push_back(dash.position + dash.rotation * corner);
            data.uvs.push_back(uv);
        }
        // Two triangles share the corners first and first + 2, so a dash takes four vertices and
        // six indices.
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    data.RecalculateNormals();
    Self().Require<MeshRenderer>().OwnMesh().SetData(std::move(data));
}

void SliceLine::Cut(Vec3 point, float threshold) {
    const auto reached = std::ranges::find_if(points, [&](const Point& dash) {
        return dash.position.z > point.z && Vec3::Distance(dash.position, point) < threshold;
    });
    if (reached != points.end()) Dissmis(int(reached - points.begin()));
}

void SliceLine::Dissmis(int index) {
    const Point dash = points.at(index);
    if (particle) {
        ParticleSystem& burst = Instantiate(particle, this);
        burst.Self().SetLocalPosition(dash.position + Vec3::Right).SetLocalRotation(dash.rotation);
        burst.Play();
    }
    points.erase(points.begin() + index);
    Rebuild();
}

// Measures to the stretches between neighbouring dashes, which also bridge the gaps left by
// removed ones. With fewer than two dashes left it returns 10, which Slice takes as off the path
// at its usual tolerance.
float SliceLine::GetClosestDistanceAlongPath(Vec3 point) const {
    float closest = FarthestDistance;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 nearest = VectorUtility::ProjectPointLine(point, points[i - 1].position, points[i].position);
        closest = Math::Min(closest, Vec3::Distance(nearest, point));
    }
    return closest;
}
