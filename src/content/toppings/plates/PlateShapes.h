#pragma once

#include "engine/model/Shape.h"

/// The plates to choose from. Each rests on y = 0 and is flat at `Tableware::PlateTop` wherever food may lie.
namespace PlateShapes {

Shape Indigo();
Shape Porcelain();
Shape Board();
Shape Lotus();
Shape Lacquer();
Shape Blossom();
Shape Pufferfish();
Shape Sun();
/// The prizes of the three leagues.
Shape BronzeLaurel();
Shape SilverLaurel();
Shape GoldLaurel();

}  // namespace PlateShapes
