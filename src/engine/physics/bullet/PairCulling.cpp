#include "engine/physics/bullet/PairCulling.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace {

/// A capsule's core.
struct Segment {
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

bool AreApart(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
    if (!TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax)) {
        return true;
    }
    const auto& a = *static_cast<const btCollisionObject*>(first.m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second.m_clientObject);
    return IsCapsule(a) && IsCapsule(b) && AreApart(Segment(a), Segment(b));
}

}  // namespace

void CollideIfClose(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (!AreApart(*pair.m_pProxy0, *pair.m_pProxy1)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}
