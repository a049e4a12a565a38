#pragma once

#include "engine/model/Shape.h"

/// The buildings of the city. A restaurant fills a plot of about 100 by 90 and has its door to -z.
namespace CityModels {

Shape BronzeRestaurant();
Shape SilverRestaurant();
Shape GoldRestaurant();
/// The castle of the city's best.
Shape Palace();
Shape Fountain();

}  // namespace CityModels
