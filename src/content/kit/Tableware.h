#pragma once

#include "content/kit/Palette.h"
#include "engine/model/Shape.h"

/// Dishes and furnishings that many scenes share. Each rests on y = 0, centred, unless it says otherwise.
namespace Tableware {

/// The height at which food lies on a plate or a platter.
constexpr float PlateTop = 0.4f;

/// Round, with a coloured line inside the rim.
Shape Plate(float radius = 5, Color glaze = Palette::Porcelain, Color line = Palette::Indigo);
/// Oblong, with a raised rim; `width` is along x.
Shape Platter(float width = 12, float depth = 8, Color glaze = Palette::Indigo);
/// Open and empty; its wall is a twentieth of the radius thick.
Shape Bowl(float radius = 4, float height = 3.5f, Color outside = Palette::LanternRed, Color inside = Palette::Cream);
/// Of radius 1.5, filled.
Shape SoyDish(Color sauce = Palette::Soy);
/// Of radius 1.25 and 3 tall, with green tea in it.
Shape Cup(Color glaze = Palette::Wainscot);
/// A pair, 11 long, with the tips towards -x.
Shape Chopsticks(Color lacquer = Palette::LanternRed);
/// Hangs from the origin by a cord of length 6; the body below it is 5 wide and 7 tall. Use `Materials::Glowing`.
Shape Lantern(Color paper = Palette::LanternRed);

}  // namespace Tableware
