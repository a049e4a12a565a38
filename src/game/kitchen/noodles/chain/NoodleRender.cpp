/*
 * Turns the links' positions into a closed tube mesh. SoftCurve rounds the line off and gives each
 * point a tangent and a normal; BuildTube then sets a copy of the outline at each point, maps the
 * texture and joins neighbouring rings with triangles. OnLateUpdate does this only when the points
 * differ from those last drawn.
 */
#include "game/kitchen/noodles/chain/NoodleRender.h"

#include "engine/render/MeshRenderer.h"
#include "game/kitchen/noodles/chain/NoodlePhysic.h"

namespace {

using SoftCurve = NoodleRender::SoftCurve;

constexpr int SmoothingPasses = 2;

std::vector<Vec3> Soften(const std::vector<Vec3>& points) {
    std::vector<Vec3> soft{points.front()};
    soft.reserve(points.size() * 2);
    for (size_t i = 1; i < points.size(); ++i) {
        soft.push_back((points[i - 1] + points[i]) / 2);
        soft.push_back(points[i]);
    }
    // Works in place, so the point before is already smoothed and the point after is not, while
    // both ends stay put. Heights 0, 0, 4 first become 0, 0, 0, 2, 4 and then 0, 0, 0.5, 2.125, 4.
    for (size_t k = 1; k + 1 < soft.size(); ++k) soft[k] = (soft[k - 1] + soft[k] * 2 + soft[k + 1]) / 4;
    return soft;
}

/// The unit vector across `tangent` that is nearest to `hint`.
Vec3 Across(Vec3 tangent, Vec3 hint) {
    // A hint parallel to the tangent leaves nothing after projection, so any perpendicular has to
    // do.
    const Vec3 normal = Vec3::ProjectOnPlane(hint, tangent).Normalized();
    return normal == Vec3::Zero ? tangent.AnyPerpendicular() : normal;
}

/// The first and the last ring shrink to a point, which closes the tube.
void AddRing(MeshData& mesh, const SoftCurve& curve, size_t i, const NoodleData& data) {
    const size_t last = curve.localPoints.size() - 1;
    const Vec3 up = curve.localNormals[i], right = Vec3::Cross(up, curve.localTangents[i]);
    for (const Vec2 outline : data.segmentPoints) {
        if (i == 0 || i == last) {
            // An end ring collapses onto the centre of the ring next to it, which makes a flat cap
            // there. The tube thus stops one curve point short at each end, with the cap normals
            // facing outwards.
            const size_t inner = i == 0 ? 1 : last - 1;
            mesh.positions.push_back(curve.localPoints[inner]);
            mesh.normals.push_back(i == 0 ? -curve.localTangents[inner] : curve.localTangents[inner]);
        } else {
            const Vec3 offset = (right * outline.x + up * outline.y) * data.segmentRadius;
            mesh.positions.push_back(curve.localPoints[i] + offset);
            mesh.normals.push_back(offset);
        }
    }
}

void MapTexture(MeshData& mesh, const SoftCurve& curve, const NoodleData& data) {
    // The outline repeats its first point, so there is one side fewer than points, and the repeat
    // carries the far edge of the texture.
    const size_t sides = data.segmentPoints.size() - 1;
    const float perUnit = data.normalizeV && curve.length > 0 ? data.uvScale.y / curve.length : data.uvScale.y;
    // v counts down along the noodle. With length 2, scale 1 and anchor 0 it runs from 2 to 1 when
    // normalised, and from 2 to 0 when not.
    float v = data.uvAnchor + data.uvScale.y * curve.length;
    for (size_t i = 0; i < curve.localPoints.size(); ++i) {
        if (i > 0) v -= perUnit * Vec3::Distance(curve.localPoints[i - 1], curve.localPoints[i]);
        for (size_t j = 0; j <= sides; ++j) mesh.uvs.emplace_back(data.uvScale.x * float(j) / float(sides), v);
    }
}

void JoinRings(MeshData& mesh, uint32_t rings, uint32_t ringSize) {
    for (uint32_t i = 0; i + 1 < rings; ++i) {
        for (uint32_t j = 0; j + 1 < ringSize; ++j) {
            const uint32_t here = i * ringSize + j, next = here + ringSize;
            // Two triangles fill the quad between neighbouring rings. With a ring size of 5 the
            // first quad gives 0, 5, 1 and 1, 5, 6.
            mesh.indices.insert(mesh.indices.end(), {here, next, here + 1, here + 1, next, next + 1});
        }
    }
}

void BuildTube(MeshData& mesh, const SoftCurve& curve, const NoodleData& data) {
    // The same mesh is edited on every rebuild, so the last tube has to go before new rings are
    // appended.
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
    for (size_t i = 0; i < curve.localPoints.size(); ++i) AddRing(mesh, curve, i, data);
    MapTexture(mesh, curve, data);
    JoinRings(mesh, uint32_t(curve.localPoints.size()), uint32_t(data.segmentPoints.size()));
}

}  // namespace

NoodleRender::SoftCurve::SoftCurve(std::vector<Vec3> points, int passes) : localPoints(std::move(points)) {
    for (int pass = 0; pass < passes; ++pass) localPoints = Soften(localPoints);
    for (size_t k = 1; k < localPoints.size(); ++k) {
        const Vec3 step = localPoints[k] - localPoints[k - 1];
        length += step.Length();
        // Coincident points have no direction, so Down stands in for a zero tangent.
        localTangents.push_back(step == Vec3::Zero ? Vec3::Down : step.Normalized());
    }
    // n points have only n - 1 steps between them; this entry brings the tangents up to one per
    // point.
    localTangents.push_back(-localTangents.back());

    Vec3 normal = Vec3::Cross(localTangents.front(), Vec3::Left);
    // Each normal is the previous one flattened against the new tangent, so the frame turns no
    // more than the curve requires.
    for (const Vec3 tangent : localTangents) localNormals.push_back(normal = Across(tangent, normal));
}

void NoodleRender::OnStart() {
    noodlePhysic = Self().Require<NoodlePhysic>();
    // Reads the material through noodleData, which must be set on the physics component before
    // this one starts.
    meshRenderer = MeshRenderer::AddTo(Self(), Mesh::Create(), noodlePhysic->noodleData->material);
}

void NoodleRender::OnLateUpdate() {
    const NoodlePhysic& noodle = *noodlePhysic;
    // SoftCurve needs two points. A frozen noodle no longer changes its points, so it keeps its
    // mesh.
    if (!noodle.IsWhole() || noodle.CountChain() < 2 || noodle.points == drawnPoints) return;
    drawnPoints = noodle.points;
    BuildTube(meshRenderer->mesh->Edit(), SoftCurve(drawnPoints, SmoothingPasses), *noodle.noodleData);
}
