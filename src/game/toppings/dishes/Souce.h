#pragma once

#include "engine/Core.h"

/// A small dish of sauce that drops onto the served plate.
class Souce : public Component {
public:
    /// Falls to the position, and there becomes a child of `par`.
    void LaunchTo(Vec3 targetPosition, Ref<Node> par);

    float _moveDuration = 1;
    Curve _dropCurve;
    Prefab<> _dropEffect;
};
