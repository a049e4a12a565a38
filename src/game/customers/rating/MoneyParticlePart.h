#pragma once

#include "engine/Core.h"

/// A coin or a crystal on its way to a counter.
class MoneyParticlePart : public Component {
public:
    /// Flies in real time, then calls back, if there is a callback, and destroys its node.
    Tween MoveToPosition(Vec3 targetPosition, float duration, float delay, Action onComplete = {});

private:
    Tween _moveTweener;
};
