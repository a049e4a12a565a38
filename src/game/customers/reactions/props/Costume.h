#pragma once

#include "engine/Core.h"

/// A rigged model that follows a customer's rig bone for bone.
class Costume : public Component {
public:
    /// Starts following. Both rigs list their bones in the same order.
    void ActivateParts(AnyNode targetCopy);
    void ClearParts();

private:
    void OnLateUpdate() override;

    Ref<Node> _copyTarget;
    std::vector<Ref<Node>> _targetPartsToCopy, _currentParts;
    bool _activated = false;
};

class BearCostume : public Costume {};

class PizzaCostume : public Costume {
public:
    /// Also puts the hat on `hatTarget`.
    void ActivateParts(AnyNode targetCopy, Node& hatTarget);
    void MoveHatToMoveTarget(Node& target) { _hat->SetParent(target); }

    Ref<Node> _hat;
};
