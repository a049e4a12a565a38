#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

/// Swings "_SnowAmount" of its node's first material between 0 and 1, starting bare.
class SnowOverTime : public Component {
public:
    /// Radians a second.
    float speed = 0.6f;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float totalTime = 0;
    Ref<MeshRenderer> meshRenderer;
};
