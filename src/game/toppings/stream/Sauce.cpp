/*
 * Builds a tube of sauce from successive landings of a stream. Begin attaches the node to the
 * surface that was hit and adds the first point, PopulateSauce adds further ones and rebuilds the
 * mesh, and End adds a last point and gives the finished tube a collider. Points are kept in local
 * space, so the tube moves with its parent.
 */
#include "game/toppings/stream/Sauce.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/toppings/pour/StrayFood.h"
#include "game/toppings/stream/SauceUtility.h"

namespace {

/// How many points each rounded end takes.
constexpr int CapPoints = 5;

// The narrower of the two caps wins, which matters in short trails where they overlap. With 20
// points the end cap starts at 14, so point 17 reads endCapCurve at 0.4 and point 19 at 0.
float CapWidth(const SauceShapeData& shape, int point, int pointCount) {
    const int endCapStart = std::max(pointCount - 1 - CapPoints, 0);
    return Math::Min(shape.beginCapCurve.Evaluate(Math::InverseLerp(0, CapPoints, point)),
                     shape.endCapCurve.Evaluate(1 - Math::InverseLerp(0, CapPoints, point - endCapStart)));
}

}  // namespace

void Sauce::Begin(const SauceFlow::FlowRaycastHit& hit) {
    attachCollider = hit.collider;
    // The pose is set before the first point, because PopulateSauce converts into this node's
    // space.
    Self().SetParent(attachCollider);
    Self().SetRotation(Quat::Identity).SetLocalPosition(Vec3::Zero);
    StrayFood::NoteLanding(Self(), *attachCollider);
    meshRenderer = hit.flow->Dress(Self());
    PopulateSauce(hit);
}

void Sauce::PopulateSauce(const SauceFlow::FlowRaycastHit& hit) {
    Particle point{.localPosition = Self().InverseTransformPoint(hit.hitPoint),
                   .volume = hit.particle.volume * hit.flow->flowSize};
    if (!particles.empty() && Vec3::Distance(point.localPosition, particles.back().localPosition) < DENSITY) return;

    if (particles.size() >= 2) {
        point.tangent = (point.localPosition - particles.back().localPosition).Normalized();
        const Quat frame = Quat::LookRotation(point.tangent, Self().InverseTransformDirection(hit.hitNormal));
        point.normal = frame * Vec3::Down;
        point.binormal = frame * Vec3::Left;
    }
    particles.push_back(point);
    if (particles.size() >= 2) BuildMesh(*hit.shapeData);
}

void Sauce::BuildMesh(const SauceShapeData& shape) {
    MeshData& mesh = meshRenderer->OwnMesh().Edit();
    // The whole tube is made anew, since each added point shifts the end cap.
    SauceUtility::ClearTube(mesh);

    const int pointCount = int(particles.size());
    float distance = 0;
    for (int j = 0; j < pointCount; ++j) {
        const Particle& point = particles[j];
        if (j > 0) distance += Vec3::Distance(particles[j - 1].localPosition, point.localPosition);
        const float radius = CapWidth(shape, j, pointCount) * point.volume * shape.size;
        for (int k = 0; k <= shape.Segments(); ++k) {
            const Vec3 outwards = point.binormal * shape.vertices[k].x + point.normal * shape.vertices[k].y;
            mesh.positions.push_back(point.localPosition + outwards * radius);
            mesh.normals.push_back(outwards == Vec3::Zero ? Vec3::Up : outwards);
            mesh.uvs.push_back({float(k) / shape.Segments(), -distance});
        }
    }
    SauceUtility::JoinRings(mesh, shape.Segments() + 1);
}

void Sauce::End(const SauceFlow::FlowRaycastHit& hit) {
    PopulateSauce(hit);
    if (particles.size() < 2) {
        Destroy(this);
        return;
    }
    // Added only now, as the mesh changes with each new point until the end.
    Guarded("EROR: Physics- mesh.....",
            [this] { Self().Add<Collider>().SetRayOnly(true).SetMesh(meshRenderer->mesh); });
}
