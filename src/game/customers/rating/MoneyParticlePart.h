#pragma once

#include "engine/Core.h"

/// A coin or a crystal on its way to a counter.
class MoneyParticlePart : public Component {
public:
    /// Flies in real time, then calls back, if there is a callback, and destroys its node.
    Tween MoveToPosition(Vec3 targetPosition, float duration, float delay, Action onComplete = {});

    /// When set, the flight swings out to this x of the screen early on its way, so that a stream to a counter in a
    /// top corner passes beside the titles in the middle of a screen rather than through them.
    std::optional<float> swingX;

private:
    Tween Flight(Vec3 targetPosition, float duration);

    Tween _moveTweener;
};
