#pragma once

#include "engine/Core.h"

class Animator;

/// A cat's hand that waves and hides, on the cues of an animation.
class WhiskasReaction : public Component {
public:
    void ActivateHand();
    void HideHand();

    Ref<Node> _hand;

private:
    void OnCreate() override;

    Ref<Animator> _handAnimator;
};
