#pragma once

#include "engine/ui/Sprite.h"

enum class PrizeType { Money, Item, Crystal };

/// What one loot box holds.
struct LootPrize {
    PrizeType _prizeType = PrizeType::Money;
    int _value = 0;     ///< The money; 0 for the other types.
    std::string _name;  ///< The item's; "Money" for the other types.
    SpritePtr _srpite;  ///< The item's shop picture.
};
