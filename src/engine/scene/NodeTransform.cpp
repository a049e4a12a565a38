// The transform half of `Node`.

#include "engine/scene/Node.h"

namespace {

// Projects each column on its rotated axis, which keeps the sign: a right column of (-2, 0, 0)
// without rotation gives -2, where its length would give 2.
Vec3 ScaleAlongAxes(const Affine& matrix, Quat rotation) {
    return {Vec3::Dot(matrix.right, rotation * Vec3::Right), Vec3::Dot(matrix.up, rotation * Vec3::Up),
            Vec3::Dot(matrix.forward, rotation * Vec3::Forward)};
}

}  // namespace

Node& Node::SetLocalPosition(Vec3 position) {
    // An unchanged value returns early, so neither the version moves nor the subtree goes stale.
    if (DVec3::From(position) == localPosition) return *this;
    localPosition = DVec3::From(position);
    return LocalPoseChanged();
}

Node& Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return *this;
    // A rotation that is already of unit length is stored as it is, so that it reads back the same.
    localRotation = std::abs(Quat::Dot(rotation, rotation) - 1) < 1e-6f ? rotation : rotation.Normalized();
    return LocalPoseChanged();
}

Node& Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return *this;
    localScale = scale;
    return LocalPoseChanged();
}

Node& Node::SetPrecisePosition(DVec3 position) {
    if (position == WorldMatrix().origin) return *this;
    localPosition = Parent() ? parent->WorldMatrix().InversePrecisePoint(position) : position;
    return LocalPoseChanged();
}

Node& Node::SetRotation(Quat rotation) {
    if (rotation == Rotation()) return *this;
    // World rotation is the parent's times the local one, so the parent's inverse comes first.
    return SetLocalRotation(Parent() ? parent->Rotation().Inverse() * rotation : rotation);
}

Node& Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    // The arm runs from the pivot to the node. Half a turn about the y axis takes (1, 0, 0) to
    // (-1, 0, 0), so the node moves by (-2, 0, 0).
    const Vec3 arm = (WorldMatrix().origin - DVec3::From(point)).ToVec3();
    return Translate(turn * arm - arm).SetRotation(turn * Rotation());
}

Vec3 Node::WorldScale() const {
    return ScaleAlongAxes(WorldMatrix(), Rotation());
}

// Call it while the node still hangs under its old parent, whose chain it walks. Only the local
// fields are rewritten.
void Node::KeepWorldPoseUnder(const Node& newParent) {
    // Working relative to the common ancestor keeps whatever squashes both nodes just now out of the result.
    const Node* ancestor = &newParent;
    while (ancestor && !IsWithin(*ancestor)) ancestor = ancestor->parent;
    // Multiplies upwards and stops below the ancestor, or past the top when there is none in
    // common.
    const auto relative = [ancestor](const Node* node) {
        WorldPose pose;
        for (; node != ancestor; node = node->parent) {
            pose.matrix = node->LocalMatrix() * pose.matrix;
            pose.rotation = node->localRotation * pose.rotation;
        }
        return pose;
    };
    const WorldPose own = relative(this), frame = relative(&newParent);

    localPosition = frame.matrix.InversePrecisePoint(own.matrix.origin);
    localRotation = (frame.rotation.Inverse() * own.rotation).Normalized();
    const Vec3 wanted = ScaleAlongAxes(own.matrix, own.rotation);
    // The scale the node would show under the new parent with a local scale of 1. If 2 is wanted
    // and 4 inherited, the local scale becomes 0.5.
    const Vec3 inherited = ScaleAlongAxes(frame.matrix * Affine::TRS({}, localRotation), own.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // A flattened axis keeps its old local scale, as nothing could restore it and the division
        // would blow up.
        if (std::abs(inherited[axis]) > 1e-8f) localScale[axis] = wanted[axis] / inherited[axis];
    }
}

void Node::UpdateWorld() const {
    if (Parent()) {
        // Asking the parent first brings it up to date, so no fresh node sits under a stale one.
        // `MarkWorldStale` relies on that when it stops early.
        world.matrix = parent->WorldMatrix() * LocalMatrix();
        world.rotation = parent->Rotation() * localRotation;
    } else {
        world.matrix = LocalMatrix();
        world.rotation = localRotation;
    }
    ++world.version;
    worldStale = false;
}

Node& Node::LocalPoseChanged() {
    ++localVersion;
    MarkWorldStale();
    return *this;
}

void Node::MarkWorldStale() {
    // Below a stale node everything is stale already.
    if (std::exchange(worldStale, true)) return;
    for (Node* child : children) child->MarkWorldStale();
}
