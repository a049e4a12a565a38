#pragma once

#include "engine/Core.h"

class Animator;

/// A crow that pops up after a second, and after `delay` seconds starts to look about or to peck.
class Crow : public Component {
public:
    void Idle(float delay) { Appear("idle", delay); }
    void Eat(float delay) { Appear("eat", delay); }

    Ref<Animator> _animator;

private:
    void Appear(const char* trigger, float delay);

    Vec3 _startScale;
};
