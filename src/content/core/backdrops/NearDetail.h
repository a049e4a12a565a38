#pragma once

#include "engine/Core.h"

/// Draws its node only while the camera is near. At the limit the node grows to its height rather than pops up.
class NearDetail : public Component {
public:
    float reach = 160;

private:
    void OnLateUpdate() override;
};
