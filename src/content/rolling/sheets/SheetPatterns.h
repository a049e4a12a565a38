#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

/// The top of each ingredient's sheet. A tile is as wide as the sheet (u), and repeats along it (v).
namespace SheetPatterns {

Color Rice(Vec2 uv);
Color Nori(Vec2 uv);
Color Salmon(Vec2 uv);
Color Avocado(Vec2 uv);
Color Cucumber(Vec2 uv);
Color Cheese(Vec2 uv);
Color Tobico(Vec2 uv);
Color Sesame(Vec2 uv);
Color Shrimp(Vec2 uv);
Color Octopus(Vec2 uv);

Color Foil(Vec2 uv);
Color Gold(Vec2 uv);
Color Diamonds(Vec2 uv);
Color Ruby(Vec2 uv);
Color Coins(Vec2 uv);
Color Cash(Vec2 uv);
Color Necklace(Vec2 uv);

}  // namespace SheetPatterns
