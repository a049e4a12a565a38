#pragma once

#include "engine/model/Shape.h"

/// Things worn on the head, in the head's space.
namespace Hats {

Shape Beret(Color color);
Shape Beanie(Color color, Color band);
Shape BaseballCap(Color color, Color peak);
/// An officer's cap with a gold badge.
Shape PeakedCap(Color color, Color band);
Shape HardHat(Color color);
Shape FireHelmet();
Shape CowboyHat(Color color, Color band);
Shape SunHat(Color color, Color band);
Shape WizardHat(Color color);
Shape SailorCap();
Shape ChefHat();
Shape Headband(Color color, Color spot);
/// A hood with a cat's ears, and whiskers.
Shape CatHood(Color fur);

Shape Headphones(Color color);
Shape Spectacles(Color frame);
Shape Sunglasses();
Shape BanditMask();
/// A five-petalled blossom facing +z.
Shape Flower(Color color, float radius);

}  // namespace Hats
