#pragma once

#include "game/core/audio/Sounds.h"
#include "game/kitchen/dishes/ServingDish.h"

/// The open dish of a salad.
class Tray : public ServingDish {
    void PlayLandingSound() const override { Sounds::Play(&Sounds::trayLand); }
};
