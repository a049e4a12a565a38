#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/rolling/IngredientTypes.h"

class ComplexSurface;

/// The ingredient sheets of the tracks.
namespace Sheets {

constexpr float Width = 4;

/// The seventeen ingredients that come as sheets.
std::vector<IngredientTypes> Kinds();
/// Makes the node a sheet that runs from its origin along +z. Throws for an ingredient that is not one of `Kinds`.
ComplexSurface& Build(Node& node, IngredientTypes type, float length, bool isBad);
/// Registers a curled sample of each, as "Rolling/Samples/<ingredient>".
void RegisterSamples();
SpritePtr IconOf(IngredientTypes type);

}  // namespace Sheets
