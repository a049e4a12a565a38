#pragma once

#include "engine/Core.h"

class ParticleSystem;

/// A little volcano on the counter.
class Volcano : public Component {
public:
    Volcano& Activate(bool withScaling);
    Volcano& LaunchFire();
    Volcano& StopFire();

    Ref<ParticleSystem> _fire;
};
