/*
 * Builds Bullet geometry for a collider at a given scale and answers ray and overlap queries
 * against it. The constructor measures the shape while its pose is still the identity, which
 * yields the box behind `bulk` and `innerRadius`. Place then moves pose and box together, and Cast
 * and Overlaps work from the pair as last placed. Scale is baked into the geometry and the offset,
 * so node poses come in without it, and a new size needs a new object.
 */
#include "engine/physics/bullet/SimShape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet/Convert.h"
#include "engine/render/Mesh.h"

namespace {

using Kind = ColliderShape::Kind;

/// No shape is thinner than twice this, so that flat ones still have a volume and an inertia.
constexpr double MinHalfSize = 0.005;
/// The rounded skin round hulls and triangles.
constexpr double MeshMargin = 0.01;
/// Hulls of more points are simplified.
constexpr int MaxHullPoints = 48;
/// A hull fills its box only in part; this share of the box's inner radius is taken as the hull's.
constexpr double HullFill = 0.5;

btVector3 AtLeastMinSize(btVector3 halfSize) {
    halfSize.setMax(btVector3(MinHalfSize, MinHalfSize, MinHalfSize));
    return halfSize;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& source, const btVector3& stretch) {
    const int axis = static_cast<int>(source.axis);
    // A Bullet capsule is round, so the larger of the two cross scales sets its radius.
    const double across = std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
    const double radius = std::max(source.radius * across, MinHalfSize);
    // `height` includes both caps: height 2 and radius 0.5 leave a core of 1. If the caps take
    // more than the height, the core is 0 and the shape is a ball.
    const double core = std::max(source.height * stretch[axis] - 2 * radius, 0.0);
    if (source.axis == ColliderAxis::X) return std::make_unique<btCapsuleShapeX>(radius, core);
    if (source.axis == ColliderAxis::Z) return std::make_unique<btCapsuleShapeZ>(radius, core);
    return std::make_unique<btCapsuleShape>(radius, core);
}

std::unique_ptr<btCollisionShape> MakeCylinder(const ColliderShape& source, const btVector3& stretch) {
    const int axis = static_cast<int>(source.axis);
    const double radius = source.radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
    btVector3 halfSize(radius, radius, radius);
    halfSize[axis] = source.height * stretch[axis] / 2;
    halfSize = AtLeastMinSize(halfSize);
    if (source.axis == ColliderAxis::X) return std::make_unique<btCylinderShapeX>(halfSize);
    if (source.axis == ColliderAxis::Z) return std::make_unique<btCylinderShapeZ>(halfSize);
    return std::make_unique<btCylinderShape>(halfSize);
}

}  // namespace

SimShape::SimShape(const ColliderShape& source, Vec3 scale) : offset(ToBullet(source.center * scale)) {
    Build(source, ToBullet(scale));
    // Build leaves null for a mesh that is missing or unusable; with the speck in place the other
    // methods need no null check.
    if (!shape) shape = std::make_unique<btSphereShape>(MinHalfSize);

    shape->getAabb(pose, min, max);
    const btVector3 size = max - min;
    bulk = size.x() * size.y() * size.z();
    // The centre need not be in the middle of the box: a wedge's is near its base.
    btVector3 nearestSides = max;
    // On each axis the nearer side counts: max.y = 0.7 and min.y = -0.3 give 0.3. If that is the
    // smallest, a hull halves it to 0.15.
    nearestSides.setMin(-min);
    innerRadius = nearestSides[nearestSides.minAxis()] * (source.kind == Kind::Convex ? HullFill : 1);
}

SimShape::~SimShape() = default;

void SimShape::Build(const ColliderShape& source, const btVector3& scale) {
    // The primitives are symmetric, so the sign of the scale is dropped for them; meshes get it
    // signed, which mirrors their points.
    const btVector3 stretch = scale.absolute();
    switch (source.kind) {
        case Kind::Box:
            shape = std::make_unique<btBoxShape>(AtLeastMinSize(ToBullet(source.size.Abs()) * stretch / 2));
            break;
        case Kind::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(source.radius * stretch[stretch.maxAxis()], MinHalfSize));
            break;
        case Kind::Capsule: shape = MakeCapsule(source, stretch); break;
        case Kind::Cylinder: shape = MakeCylinder(source, stretch); break;
        case Kind::Convex:
            if (source.mesh && !source.mesh->Data().positions.empty()) BuildHull(source.mesh->Data(), scale);
            break;
        case Kind::Triangles:
            if (source.mesh) BuildTriangles(source.mesh->Data(), scale);
            break;
    }
}

void SimShape::BuildHull(const MeshData& mesh, const btVector3& scale) {
    btVector3 center(0, 0, 0);
    for (const Vec3 position : mesh.positions) center += ToBullet(position) * scale;
    center /= static_cast<double>(mesh.positions.size());
    // Points are stored about their mean, so the hull's origin lies inside it; `offset` makes up
    // for the shift.
    offset += center;

    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3 position : mesh.positions) hull->addPoint(ToBullet(position) * scale - center, false);
    // With a margin here the simplified points would include the skin, and the margin set below
    // would add it again.
    hull->setMargin(0);
    btShapeHull simplified(hull.get());
    if (hull->getNumPoints() > MaxHullPoints && simplified.buildHull(0) && simplified.numVertices() > 0) {
        hull = std::make_unique<btConvexHullShape>(&simplified.getVertexPointer()->x(), simplified.numVertices());
    }
    hull->setMargin(MeshMargin);
    hull->recalcLocalAabb();
    shape = std::move(hull);
}

void SimShape::BuildTriangles(const MeshData& mesh, const btVector3& scale) {
    const auto isMissing = [&](std::uint32_t index) { return index >= mesh.positions.size(); };
    if (mesh.indices.size() < 3 || std::ranges::any_of(mesh.indices, isMissing)) return;

    // Bullet's shape keeps a pointer to this mesh rather than a copy. The member is declared
    // before `shape`, so it is destroyed after it.
    triangles = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) { return ToBullet(mesh.positions[mesh.indices[i]]) * scale; };
    // Leftover indices are dropped: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    shape->setMargin(MeshMargin);
}

void SimShape::Place(const btTransform& nodePose) {
    pose = btTransform(nodePose.getBasis(), nodePose * offset);
    shape->getAabb(pose, min, max);
}

std::optional<SimShape::Hit> SimShape::Cast(const btVector3& from, const btVector3& to) const {
    // Bullet's convex cast loses precision on long rays, so only the stretch that crosses the box is cast.
    double enter = 0;
    double leave = 1;
    const btVector3 along = to - from;
    for (int i = 0; i < 3; ++i) {
        // Fractions of the ray where it crosses the two sides: for x from 0 to 10 and widened
        // sides at 4 and 6, 0.4 and 0.6. An axis with no movement divides by zero: infinities of
        // opposite sign, when the ray lies between the sides, change nothing, and equal ones empty
        // the range.
        const double first = (min[i] - MeshMargin - from[i]) / along[i];
        const double second = (max[i] + MeshMargin - from[i]) / along[i];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return std::nullopt;
    }

    btCollisionWorld::ClosestRayResultCallback result(from + along * enter, from + along * leave);
    btCollisionObject object;
    object.setWorldTransform(pose);
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), result.m_rayFromWorld),
                                    btTransform(btMatrix3x3::getIdentity(), result.m_rayToWorld), &object, shape.get(),
                                    pose, result);
    if (!result.hasHit()) return std::nullopt;
    // Maps the hit from the cast stretch back to the whole ray: halfway from 0.4 to 0.6 is 0.5.
    return Hit{enter + (leave - enter) * result.m_closestHitFraction, result.m_hitNormalWorld.normalized()};
}

bool SimShape::Overlaps(const SimShape& other) const {
    if (!TestAabbAgainstAabb2(min, max, other.min, other.max)) return false;
    if (!shape->isConvex() || !other.shape->isConvex()) return false;

    // The distance is measured between the cores, without the margins, and is not given when the cores meet.
    btGjkEpaSolver2::sResults result;
    const bool coresApart =
        btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(shape.get()), pose,
                                  static_cast<const btConvexShape*>(other.shape.get()), other.pose, {1, 0, 0}, result);
    // Adding the margins restores the skins. For balls of radius 0.5 and 0.3 the cores are points
    // and the margins are the radii, so centres 0.7 apart overlap, as 0.7 <= 0.8.
    return !coresApart || result.distance <= shape->getMargin() + other.shape->getMargin();
}
