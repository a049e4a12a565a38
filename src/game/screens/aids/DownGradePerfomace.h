#pragma once

#include "engine/Core.h"

/// Wastes time in every step, to try the game as on a slow device.
class DownGradePerfomace : public Component {
public:
    int countIteration = 1000;

private:
    void OnUpdate() override {
        for (int i = 0; i < countIteration; ++i) Destroy(Node::Create("[DownGradePerfomace Item]"));
    }
};
