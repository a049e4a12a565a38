/*
 * Walks two rigs into two lists of bones and, in each late update, puts every costume bone where
 * the target bone of the same index is. The target's list must therefore be at least as long as
 * the costume's.
 */
#include "game/customers/reactions/props/Costume.h"

#include "game/customers/reactions/Staging.h"

namespace {

// A parent is listed before its children, so moving it later in the copying does not displace
// bones already placed.
void CollectBones(Node& node, std::vector<Ref<Node>>& bones) {
    if (node.name.starts_with("mixamorig")) bones.emplace_back(node);
    for (Node* child : node.Children()) {
        // An inactive child is left out with its whole branch, which shifts the index of the bones
        // after it.
        if (child->ActiveSelf()) CollectBones(*child, bones);
    }
}

}  // namespace

void Costume::ActivateParts(AnyNode targetCopy) {
    if (!targetCopy.Get()) return;
    ClearParts();
    _copyTarget = targetCopy.Get();
    CollectBones(Self(), _currentParts);
    CollectBones(*_copyTarget, _targetPartsToCopy);
    _activated = true;
}

void Costume::ClearParts() {
    _activated = false;
    _currentParts.clear();
    _targetPartsToCopy.clear();
}

void Costume::OnLateUpdate() {
    if (!_activated) return;
    for (size_t i = 0; i < _currentParts.size(); ++i) {
        const Node& bone = *_targetPartsToCopy.at(i);
        _currentParts[i]->SetPrecisePosition(bone.WorldMatrix().origin).SetRotation(bone.Rotation());
    }
}

void PizzaCostume::ActivateParts(AnyNode targetCopy, Node& hatTarget) {
    if (!targetCopy.Get()) return;
    Staging::Attach(_hat, hatTarget);
    Costume::ActivateParts(targetCopy);
}
