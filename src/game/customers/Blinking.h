#pragma once

#include "engine/math/Rng.h"
#include "engine/scene/Component.h"

/// Now and then squeezes its node, a pair of eyes, shut for a moment.
class Blinking : public Component {
    void OnEnable() override;
    Task Blink();

    /// Its own stream, so that blinking never changes the game.
    Rng rng;
};
