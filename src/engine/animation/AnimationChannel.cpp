/*
 * Reads, writes and combines one animated property, packing every kind into a `Vec4` so that
 * `AnimatedPose` can mix them without knowing what they are. Rotations are the exception to plain
 * arithmetic and are unpacked to quaternions first.
 */
#include "engine/animation/AnimationChannel.h"

#include "engine/scene/Node.h"

namespace {

Quat ToQuat(Vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

bool AnimationChannel::SameTarget(const AnimationChannel& other) const {
    // The setter and rest value are not compared, so floats need distinct property names.
    return kind == other.kind && path == other.path && property == other.property;
}

Node* AnimationChannel::FindNode(Node& root) const {
    if (path.empty()) return &root;
    // An exact path wins over a deeper match.
    if (Node* node = root.Find(path)) return node;
    return root.FindDeep(path);
}

Vec4 AnimationChannel::ReadRest(const Node& node) const {
    switch (kind) {
        case Kind::Position: return {node.LocalPosition(), 0};
        case Kind::Rotation: return Pack(node.LocalRotation());
        case Kind::Scale: return {node.LocalScale(), 0};
        case Kind::Active: return {node.ActiveSelf() ? 1.0 : 0.0, 0, 0, 0};
        case Kind::Float: return {restFloat, 0, 0, 0};
    }
    return {};
}

// Floats are always set: `ReadRest` knows only their fixed rest value, not the current one, so
// comparing would skip the return to rest.
void AnimationChannel::Write(Node& node, Vec4 value) const {
    // A held pose must not look like a move to the bodies under the node.
    if (kind != Kind::Float && value == ReadRest(node)) return;
    switch (kind) {
        case Kind::Position: node.SetLocalPosition(value.XYZ()); break;
        case Kind::Rotation: node.SetLocalRotation(ToQuat(value)); break;
        case Kind::Scale: node.SetLocalScale(value.XYZ()); break;
        // A blend between off and on switches halfway.
        case Kind::Active: node.SetActive(value.x >= 0.5f); break;
        case Kind::Float: setter(node, value.x); break;
    }
}

Vec4 AnimationChannel::Offset(Vec4 base, Vec4 offset) const {
    // The offset turns within the base's own axes; swapping the factors would turn it about the
    // parent's.
    if (kind == Kind::Rotation) return Pack(ToQuat(base) * ToQuat(offset));
    if (kind == Kind::Scale) return {base.XYZ() * offset.XYZ(), 0};
    return base + offset;
}

Vec4 AnimationChannel::Blend(Vec4 from, Vec4 to, float weight) const {
    if (kind == Kind::Rotation) return Pack(Quat::Lerp(ToQuat(from), ToQuat(to), weight));
    return Math::Mix(from, to, weight);
}
