#pragma once

#include "engine/Core.h"

/// A bubble of gum, whose animation calls `Boom` when it bursts.
class Bubblegum : public Component {
public:
    void Boom() { Instantiate(boomEffect, Self().Position(), Self().Rotation()); }

    Prefab<> boomEffect;
};
