#pragma once

#include "engine/model/Shape.h"

/// The tips jar, standing on y = 0 with its label to -z.
namespace JarModel {

constexpr float Radius = 2.5f, Height = 6.2f;
constexpr int CoinLayers = 4;

Shape Glass();
/// All that is solid: the lid with its slot, the cord, the label, the foot and two glints.
Shape Trimmings();
/// One layer of coins, from 0 at the bottom.
Shape Coins(int layer);

}  // namespace JarModel
