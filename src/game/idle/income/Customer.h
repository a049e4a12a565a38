#pragma once

#include "engine/Core.h"

class Animator;
class ScenePath;

namespace Idle {

/// The figure of a customer in the restaurant.
class Customer : public Component {
public:
    void OnSit();
    /// Puts the figure `distance` along a path, facing along it (`direction` 1) or against it (-1); at 0 it stays
    /// where it is. At the path's end it sits down.
    void MoveOnPath(const ScenePath& path, int direction, float distance);

    /// May be empty.
    Ref<Animator> animator;
};

}  // namespace Idle
