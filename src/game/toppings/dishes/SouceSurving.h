#pragma once

#include "engine/Core.h"

class Souce;

/// The step of a serving in which sauce dishes drop onto the plate, one after the other.
class SouceSurving : public Component {
public:
    /// Drops a dish on each place and waits a little more. The dishes become children of `par`.
    Task Surv(std::vector<Ref<Node>> soucePositions, Ref<Node> par);

    const std::vector<Prefab<Souce>>& Souces() const { return _souces; }

    /// Used in turn.
    std::vector<Prefab<Souce>> _souces;
    float _instantiateYOffset = 20;
    float _delayBetweenSpawnes = 0.2f;
    float _exitDelay = 2;
};
