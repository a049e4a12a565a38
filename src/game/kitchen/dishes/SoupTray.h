#pragma once

#include "game/core/audio/Sounds.h"
#include "game/kitchen/dishes/ServingDish.h"

/// The soup bowl on its tray. Its node also carries a `SoupFill`.
class SoupTray : public ServingDish {
    void PlayLandingSound() const override { Sounds::Play(&Sounds::noodleDishLand); }
};
