#pragma once

#include "engine/model/Shape.h"

/// Kitchen things for dressing the room, light enough to repeat in every cell. They stand on y = 0.
namespace Furnishings {

Shape Bottle(Color glass, Color cap);
Shape Jar(Color filling, Color lid);
Shape Teapot(Color glaze);
Shape Teacup(Color glaze);
Shape BowlStack(Color glaze, Color other);
Shape Steamer();
Shape RiceTub();
Shape ChopstickPot(Color glaze);
Shape FlowerPot(Color glaze);
/// A cloth folded flat.
Shape Napkin(Color cloth);
Shape Barrel(Color band);
/// Hangs by its centre, 5 wide and 7 tall, from a cord `cord` long; its paper is in the glowing slot, and ribbed
/// when it has more than 10 sides.
Shape PaperLantern(Color paper, float cord, int sides);

}  // namespace Furnishings
