#pragma once

#include "engine/Core.h"

/// Makes the special spice shaker wiggle now and then, to be noticed.
class RewardSpice : public Component {
public:
    /// Stops it for good.
    void ResetShake();

private:
    void OnCreate() override { waiting = StartTask(Wiggle()); }
    Task Wiggle();

    Tween tweener;
    TaskHandle waiting;
};
