#pragma once

#include "engine/Core.h"

class Animator;

/// One finished nigiri. The animator on its node has the trigger "drop".
class NigiriFinalPart : public Component {
public:
    /// Plays its landing.
    void Drop();

protected:
    void OnCreate() override;

private:
    Ref<Animator> _animator;
};
