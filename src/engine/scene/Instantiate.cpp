/*
 * Copies a node tree and has `NodeLife::Adopt` place the copy under the given parent, or under the
 * scene root if that is null. The second form also passes a step that sets the world pose.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/NodeLife.h"

namespace {

Node& ParentOrScene(AnyNode parent) {
    return parent.Get() ? *parent.Get() : NodeLife::SceneRoot();
}

}  // namespace

Node& Instantiate(const Node& original, AnyNode parent) {
    return NodeLife::Adopt(NodeLife::Copy(original), ParentOrScene(parent), {});
}

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, AnyNode parent) {
    return NodeLife::Adopt(NodeLife::Copy(original), ParentOrScene(parent),
                           [&](Node& copy) { copy.SetPosition(position).SetRotation(rotation); });
}
