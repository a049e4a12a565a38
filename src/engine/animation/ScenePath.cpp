/*
 * Answers path queries in world units by way of the node's own space. A world distance is divided
 * by the node's scale and looked up on the local path, and the result goes back through the world
 * matrix. Nothing is cached, so a moved node counts from the next query.
 */
#include "engine/animation/ScenePath.h"

#include "engine/scene/Node.h"

ScenePath& ScenePath::AddTo(Node& node, BezierPath path) {
    return node.Add<ScenePath>([&](ScenePath& added) { added.path = std::move(path); });
}

void ScenePath::SetLocalPath(BezierPath value) {
    path = std::move(value);
    pathUpdated.Raise();
}

float ScenePath::Length() const {
    return path.Length() * WorldScale();
}

Vec3 ScenePath::PointAt(float distance, EndOfPathInstruction end) const {
    return Self().WorldMatrix().Point(path.PointAt(ToLocal(distance), end));
}

Vec3 ScenePath::DirectionAt(float distance, EndOfPathInstruction end) const {
    return Self().WorldMatrix().Vector(path.DirectionAt(ToLocal(distance), end)).Normalized();
}

Quat ScenePath::RotationAt(float distance, EndOfPathInstruction end) const {
    const Affine& toWorld = Self().WorldMatrix();
    const Quat local = path.RotationAt(ToLocal(distance), end);
    // The rotation is rebuilt from two transformed axes, since the matrix may carry scale as well
    // as a turn.
    return Quat::LookRotation(toWorld.Vector(local * Vec3::Forward), toWorld.Vector(local * Vec3::Up));
}

float ScenePath::ClosestDistance(Vec3 point) const {
    return path.ClosestDistance(Self().WorldMatrix().InversePoint(point)) * WorldScale();
}

float ScenePath::WorldScale() const {
    const Affine& toWorld = Self().WorldMatrix();
    // The up axis is not counted. With both axes 2 long, a local length of 5 reads as 10, and
    // `ToLocal` takes 10 back to 5.
    return Math::Max(toWorld.right.Length(), toWorld.forward.Length());
}

float ScenePath::ToLocal(float distance) const {
    const float scale = WorldScale();
    // A node scaled to nothing answers with the start of the path instead of dividing by zero.
    return scale > 0 ? distance / scale : 0;
}
