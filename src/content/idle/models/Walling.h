#pragma once

#include "engine/model/Shape.h"

/// Walls and floors that the hall and the kitchen share.
namespace Walling {

struct WallStyle {
    Color plaster, wainscot, timber;
    float wainscotHeight = 14;
};

/// A whole wall, centred on x, whose inner face is at z = 0 and looks to -z.
Shape Wall(float length, const WallStyle& style);
/// A wall cut down to a stub, between two points (x, z) that share an axis.
Shape CutWall(Vec2 from, Vec2 to, const WallStyle& style);
/// A narrow tiled roof along the top of a wall.
Shape Coping(float length, Color tiles, Color trim);
/// Bricks that show where the plaster has fallen, centred on the origin.
Shape BareBricks();
/// Boards along x, with staggered joints, each up to `wear` lighter or darker than `wood`.
Shape Floorboards(Vec2 low, Vec2 high, Color wood, float wear);

}  // namespace Walling
