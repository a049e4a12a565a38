#pragma once

#include "engine/scene/Node.h"

/// Lets its node survive the loading of other scenes.
class NotDestroyed : public Component {
protected:
    void OnCreate() override { Self().KeepAcrossLoads(); }
};
