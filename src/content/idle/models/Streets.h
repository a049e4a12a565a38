#pragma once

#include "engine/model/Shape.h"

/// What lies round the restaurant and makes up the city. Areas run between two corners, given as (x, z).
namespace Streets {

Shape Grass(Vec2 low, Vec2 high);
Shape Pavement(Vec2 low, Vec2 high);
/// With a dashed line along its longer side.
Shape Road(Vec2 low, Vec2 high);
/// The stripes over a road that runs along x.
Shape Crossing(float roadWidth);
/// About 32 tall.
Shape RoundTree(Color leaves);
Shape Shrub(int seed);
/// 64 wide and 48 deep, with its door to -z.
Shape House(Color plaster, Color tiles, int storeys);

/// Vehicles face +z and are about 44 long.
Shape Hatchback(Color paint);
Shape Taxi();
Shape DeliveryVan();
/// A giant nigiri on wheels.
Shape SushiTrailer();

}  // namespace Streets
