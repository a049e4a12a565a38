#pragma once

#include "engine/model/Shape.h"

/// Hair styles and whiskers, in the head's space.
namespace Hair {

constexpr Color Chestnut = Color::Hex(0x5E3526), Raven = Color::Hex(0x33293A), Blond = Color::Hex(0xF5C252);
constexpr Color Copper = Color::Hex(0xD9642B), Silver = Color::Hex(0xE6E0EE);

/// Close to the head, to go under a hat.
Shape Cropped(Color color);
Shape TwinBuns(Color color, Color ribbon);
Shape Bun(Color color);
Shape Bob(Color color);
Shape Pigtails(Color color, Color ribbon);
Shape Flowing(Color color);
Shape Curls(Color color);
Shape Spiky(Color color);
Shape Parted(Color color);
Shape Quiff(Color color);
Shape Topknot(Color color);
Shape Crest(Color color);
/// Tufts over the ears of a bald head; a `size` of 2 is a wild mane.
Shape Tufts(Color color, float size = 1);

Shape Moustache(Color color);
/// Round the jaw, leaving the mouth free, with a point that hangs `length` below the chin.
Shape Beard(Color color, float length = 0);

}  // namespace Hair
