#pragma once

#include "engine/model/Shape.h"

/// The day's food, laid out at the back of the counter. Each stands on y = 0, is about 4 deep and faces the viewer.
namespace Provisions {

/// Salmon, tuna and omelette on crushed ice; 13 wide.
Shape FilletTray(Color lacquer);
/// A whole fish and prawns on crushed ice; 13 wide.
Shape CatchTray(Color lacquer);
/// Cucumbers, carrots and radishes; 12 wide.
Shape VegetableCrate();
/// A heap of round fruit; 5 wide.
Shape FruitBowl(Color fruit, Color glaze);

}  // namespace Provisions
