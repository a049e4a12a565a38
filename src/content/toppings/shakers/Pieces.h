#pragma once

#include "engine/model/Shape.h"

/// What the shakers throw. Each piece lies with its best side up and its top towards +z, at any size, and comes in
/// `Variants` looks. Hundreds may be on a dish, so they are sparing with triangles.
namespace Pieces {

constexpr int Variants = 3;
using Model = Shape (*)(int variant);

// Savoury
Shape Sesame(int variant);
Shape Scallion(int variant);
Shape Peppercorn(int variant);
Shape ChilliFlake(int variant);
Shape NoriShred(int variant);
Shape GoldLeaf(int variant);
Shape Caviar(int variant);
Shape Olive(int variant);
Shape Sweetcorn(int variant);
Shape Drumstick(int variant);
Shape Crisp(int variant);
Shape Fry(int variant);
Shape PizzaSlice(int variant);
Shape Burger(int variant);

// Sweet
Shape GummyBear(int variant);
Shape Gumball(int variant);
Shape RainbowSweet(int variant);
Shape Biscuit(int variant);
Shape Raspberry(int variant);
Shape ChocolateEgg(int variant);
Shape CoffeeBean(int variant);
Shape JellySpaceman(int variant);

// Hardly food
Shape Coin(int variant);
Shape Earbud(int variant);
Shape DiamondRing(int variant);
Shape IceCube(int variant);
Shape Saucer(int variant);
Shape GiftBox(int variant);
Shape Basketball(int variant);

}  // namespace Pieces
