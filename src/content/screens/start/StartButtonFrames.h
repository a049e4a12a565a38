#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Sprite.h"

/// The pictures of the start buttons. Each series begins with the plain green button and ends with a dish.
namespace StartButtonFrames {

/// Of every picture. The button itself is its lower 190 pixels.
constexpr Vec2 Size{560, 290};

SpritePtr Plain();
std::vector<SpritePtr> Roll();
std::vector<SpritePtr> Squeeze();
std::vector<SpritePtr> Wok();

}  // namespace StartButtonFrames
