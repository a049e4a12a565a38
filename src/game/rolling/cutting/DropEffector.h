#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/rolling/cutting/DropPartiecle.h"

/// What a knife's model spatters at a cut: flying drops, and stains that fade.
class DropEffector : public Component {
public:
    Ref<ParticleSystem> _dropEffect;
    Ref<DropPartiecle> _dropPartiecle;
};
