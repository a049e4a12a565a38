/*
 * Decides for each pair of Bullet's broad phase whether the full contact search is worth running.
 * `CollideIfClose` asks `AreApart`, which compares the bounding boxes first, then uses `Segment`
 * for two capsules and `Reach` for other simple shapes. A pair that no test can part goes on to
 * Bullet's own callback. All sizes are widened by `gContactBreakingThreshold`, so that pairs near
 * enough to hold a contact point are kept.
 */
#include "engine/physics/bullet/PairCulling.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// A capsule's core.
struct Segment {
    // The cast is unchecked, so the object must have passed `IsCapsule`.
    explicit Segment(const btCollisionObject& object) {
        const auto& shape = *static_cast<const btCapsuleShape*>(object.getCollisionShape());
        center = object.getWorldTransform().getOrigin();
        axis = object.getWorldTransform().getBasis().getColumn(shape.getUpAxis());
        halfLength = shape.getHalfHeight();
        radius = shape.getRadius();
    }

    double Clamp(double along) const { return std::clamp(along, -halfLength, halfLength); }

    btVector3 center;
    btVector3 axis;
    double halfLength;
    double radius;
};

bool AreApart(const Segment& a, const Segment& b) {
    const btVector3 offset = b.center - a.center;
    const double cosine = a.axis.dot(b.axis);
    const double offsetOnA = a.axis.dot(offset);
    const double offsetOnB = b.axis.dot(offset);
    // Parallel axes would make this 0 and the division below fail. Any guess serves for them, as
    // the two clamps after it settle the points.
    const double sineSquared = std::max(1 - cosine * cosine, SIMD_EPSILON);
    const double guessOnA = a.Clamp((offsetOnA - offsetOnB * cosine) / sineSquared);
    const double alongB = b.Clamp(guessOnA * cosine - offsetOnB);
    const double alongA = a.Clamp(alongB * cosine + offsetOnA);
    const double reach = a.radius + b.radius + gContactBreakingThreshold;
    return (offset + b.axis * alongB - a.axis * alongA).length2() > reach * reach;
}

bool IsCapsule(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

/// A box, ball, capsule or cylinder about its body's origin, by how far it reaches along any line. The rounded edges
/// of boxes and cylinders lie within their sharp ones, which are measured instead.
class Reach {
public:
    explicit Reach(const btCollisionObject& object) : center(object.getWorldTransform().getOrigin()) {
        const btCollisionShape& shape = *object.getCollisionShape();
        const btMatrix3x3& basis = object.getWorldTransform().getBasis();
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: {
                const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
                // Nothing across, as the three axes together already span the box.
                for (int i = 0; i < 3; ++i) axes[i] = {basis.getColumn(i), half[i], 0};
                axisCount = 3;
                break;
            }
            case SPHERE_SHAPE_PROXYTYPE: round = static_cast<const btSphereShape&>(shape).getRadius(); break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto& capsule = static_cast<const btCapsuleShape&>(shape);
                axes[0] = {basis.getColumn(capsule.getUpAxis()), capsule.getHalfHeight(), 0};
                axisCount = 1;
                round = capsule.getRadius();
                break;
            }
            case CYLINDER_SHAPE_PROXYTYPE: {
                const auto& cylinder = static_cast<const btCylinderShape&>(shape);
                const int up = cylinder.getUpAxis();
                const btVector3 half = cylinder.getHalfExtentsWithMargin();
                // The radius is taken from the next axis round: with `up` 1 it is `half[2]`.
                axes[0] = {basis.getColumn(up), half[up], half[(up + 1) % 3]};
                axisCount = 1;
                break;
            }
            // Makes `IsApartFrom` answer false, which leaves the pair to Bullet.
            default: known = false;
        }
    }

    /// Whether a plane across `direction`, a unit vector, parts the two shapes by more than `gap`.
    bool ArePartedAlong(const Reach& other, const btVector3& direction, double gap) const {
        const double distance = std::abs((other.center - center).dot(direction));
        // The gap left between the shapes when both are projected onto the direction; it is
        // negative when they overlap there.
        return distance - Along(direction) - other.Along(direction) > gap;
    }

    /// Tries the line between the centres and each shape's own axes.
    bool IsApartFrom(const Reach& other, double gap) const {
        if (!known || !other.known) return false;
        const btVector3 offset = other.center - center;
        // Centres that coincide give no direction to normalize.
        if (offset.length2() > SIMD_EPSILON && ArePartedAlong(other, offset.normalized(), gap)) return true;
        for (const Reach* shape : {this, &other}) {
            for (int i = 0; i < shape->axisCount; ++i) {
                if (ArePartedAlong(other, shape->axes[i].direction, gap)) return true;
            }
        }
        // Means only that none of the tried planes parts them, not that they touch.
        return false;
    }

private:
    struct Axis {
        btVector3 direction;
        /// How far the shape reaches along the axis, and across it.
        double along, across;
    };

    // The farthest extent from the centre along a unit direction. A cylinder of half height 2 and
    // radius 1, at a cosine of 0.6, reaches 2 * 0.6 + 1 * 0.8 = 2.
    double Along(const btVector3& direction) const {
        double reach = round;
        for (int i = 0; i < axisCount; ++i) {
            const double cosine = std::abs(axes[i].direction.dot(direction));
            reach += axes[i].along * cosine;
            // Rounding can push the cosine just above 1, and the root of a negative number would
            // be NaN.
            if (axes[i].across > 0) reach += axes[i].across * std::sqrt(std::max(0.0, 1 - cosine * cosine));
        }
        return reach;
    }

    btVector3 center;
    std::array<Axis, 3> axes{};
    int axisCount = 0;
    double round = 0;
    bool known = true;
};

bool AreApart(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
    if (!TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax)) {
        return true;
    }
    const auto& a = *static_cast<const btCollisionObject*>(first.m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second.m_clientObject);
    // Two capsules get the exact core distance, which also parts crossed ones that no plane tried
    // by `Reach` would.
    if (IsCapsule(a) && IsCapsule(b)) return AreApart(Segment(a), Segment(b));
    return Reach(a).IsApartFrom(Reach(b), gContactBreakingThreshold);
}

}  // namespace

void CollideIfClose(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Bullet skips such pairs too: two sleeping bodies, say.
    if (!dispatcher.needsCollision(a, b)) return;
    if (!AreApart(*pair.m_pProxy0, *pair.m_pProxy1)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm) {
        // The algorithm lives in memory that the dispatcher hands out, so it is destroyed in place
        // and then given back. The null lets Bullet's callback create a new one when the pair
        // comes close again.
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}
