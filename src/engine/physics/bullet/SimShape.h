#pragma once

#include <LinearMath/btTransform.h>

#include <memory>
#include <optional>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;
class btTriangleMesh;
struct MeshData;

/// A collider's geometry at one scale, as Bullet holds it, and where in the world it is.
class SimShape {
public:
    struct Hit {
        /// How far along the ray, 0..1.
        double fraction;
        btVector3 normal;
    };

    /// A negative scale mirrors. A mesh without triangles becomes a speck.
    SimShape(const ColliderShape& source, Vec3 scale);
    ~SimShape();

    btCollisionShape& Bullet() const { return *shape; }
    /// The shape's centre in its node's unscaled frame.
    const btVector3& Offset() const { return offset; }
    /// Radius of a ball about the centre that fits inside.
    double InnerRadius() const { return innerRadius; }
    /// The volume of its own box, by which a body's mass is shared among its shapes.
    double Bulk() const { return bulk; }

    void Place(const btTransform& nodePose);
    const btTransform& Pose() const { return pose; }
    const btVector3& Min() const { return min; }
    const btVector3& Max() const { return max; }

    /// A ray that starts inside a convex shape misses it.
    std::optional<Hit> Cast(const btVector3& from, const btVector3& to) const;
    /// Triangle meshes overlap nothing.
    bool Overlaps(const SimShape& other) const;

private:
    void Build(const ColliderShape& source, const btVector3& scale);
    void BuildHull(const MeshData& mesh, const btVector3& scale);
    void BuildTriangles(const MeshData& mesh, const btVector3& scale);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btVector3 offset;
    double innerRadius = 0;
    double bulk = 0;
    btTransform pose = btTransform::getIdentity();
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
};
