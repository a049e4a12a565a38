#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/Node.h"

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btVector3 ToBullet(DVec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline DVec3 ToDVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat ToQuat(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

/// A node's place and rotation in the world, without its scale.
inline btTransform PoseOf(const Node& node) {
    return btTransform(ToBullet(node.Rotation()), ToBullet(node.WorldMatrix().origin));
}

/// Whether two poses differ by no more than `tolerance`, in units and roughly in radians.
inline bool AreClose(const btTransform& a, const btTransform& b, double tolerance) {
    double error = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) error += a.getBasis()[row].distance2(b.getBasis()[row]);
    return error <= tolerance * tolerance;
}
