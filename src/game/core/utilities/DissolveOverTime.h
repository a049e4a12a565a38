#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

/// Swings "_Cutoff" of its node's first material between -1 and 1, starting at 0.
class DissolveOverTime : public Component {
public:
    /// Radians a second.
    float speed = 0.5f;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float t = 0;
    Ref<MeshRenderer> meshRenderer;
};
