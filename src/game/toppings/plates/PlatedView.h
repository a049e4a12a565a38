#pragma once

#include "engine/Core.h"

/// When it starts, leans the camera in from the serving view to look down on the plate. A take-away dish is left alone.
class PlatedView : public Component {
public:
    /// The camera's pose, from the plate.
    Vec3 offset, euler;

private:
    void OnStart() override;
};
