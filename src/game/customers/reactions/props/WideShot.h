#pragma once

#include "engine/Core.h"

/// Draws the view back to the anchor camera on its node, to make room for a reaction. The next order takes it again.
class WideShot : public Component {
    void OnStart() override;
};
