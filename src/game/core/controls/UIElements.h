#pragma once

#include "engine/ui/Sprite.h"

namespace UIElements {

struct Icon {
    SpritePtr iconSprite;
};

/// What the customer's bubble shows.
struct OrderIcon : Icon {};

}  // namespace UIElements
