#pragma once

#include "engine/Core.h"

/// A hidden sign that appears and pulses when it is told to.
class WarningSign : public Component {
public:
    void ShowSign() {
        signTransform->SetActive(true);
        Tween::PunchScale(signTransform, Vec3::All(0.1f), 1, 0, 1).Loops(2).OnComplete(this, [this] { HideSign(); });
    }

    Ref<Node> signTransform;

private:
    void OnStart() override { HideSign(); }
    void HideSign() { signTransform->SetActive(false); }
};
