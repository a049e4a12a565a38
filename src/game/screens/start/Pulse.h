#pragma once

#include "engine/Core.h"

/// Makes its node swell and wag now and then, to catch the eye.
class Pulse : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override { StopTasks(); }

private:
    Task Pulsing();
    void Beat(float degrees);

    Tween tweener;
};
