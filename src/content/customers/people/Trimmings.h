#pragma once

#include "engine/model/Shape.h"

/// Things worn on the trunk, in the figure's space.
namespace Trimmings {

/// A soft ring round the neck.
Shape Neckband(Color color);
/// Two round flaps.
Shape Collar(Color color);
Shape SailorCollar(Color color, Color scarf);
/// The crossed front and sash of a kimono.
Shape KimonoFront(Color edge, Color sash);
/// The shirt that shows in an open jacket, between lapels.
Shape ShirtFront(Color shirt, Color lapel);
Shape Tie(Color color);
Shape BowTie(Color color);
Shape Neckerchief(Color color);
Shape Scarf(Color color);
/// A hood lying on the shoulders, with its strings.
Shape Hood(Color color);
/// A column down the chest at this x.
Shape Buttons(Color color, float x = 0);
Shape Braces(Color color);
Shape Apron(Color color);
/// A band round the trunk at this height.
Shape Belt(Color color, float height = 10, float width = 1);
Shape Necklace(Color color);
/// A star on the left breast.
Shape StarBadge(Color color);

}  // namespace Trimmings
