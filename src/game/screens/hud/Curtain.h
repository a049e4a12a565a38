#pragma once

#include "engine/Core.h"

class Animator;

/// A curtain across the counter that parts while the camera is near it.
class Curtain : public Component {
public:
    /// Posed by its float "openProgress". Without one, the two halves are squeezed aside, and only for roll orders.
    Ref<Animator> _curtainAnimator;
    /// Along the counter, in world units.
    float distanceTrigger = 0;
    Ref<Node> left, right;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Open();
    void Close();
    void Animate(float from, float to, float seconds);
    void ScaleHalves(float width);

    Ref<Node> target;
    bool isEnter = false;
    Tween leftTweener, rightTweener;
};
