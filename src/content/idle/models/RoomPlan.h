#pragma once

#include "engine/math/Vec2.h"

/// The floor plan of the restaurant, as (x, z). It is seen from the street at -z, and a little from the left.
namespace RoomPlan {

constexpr Vec2 HallLow{-60, -65}, HallHigh{60, 65};
constexpr Vec2 KitchenLow{-166, -25}, KitchenHigh{-64, 65};
/// The back and right walls stand whole; the others are cut down so that the player sees in.
constexpr float WallHeight = 46, CutWallHeight = 6, WallThickness = 4;
constexpr float DoorHalfWidth = 14;
/// The street side of the terrace, and the kerbs of the road.
constexpr float FenceLine = -138, NearKerb = -158, FarKerb = -218;
/// The kerbs of the side street, left of the kitchen.
constexpr float SideKerb = -196, FarSideKerb = -256;
/// The two seats of a table are this far to its left and right, and this far behind its middle.
constexpr float SeatSide = 12.5f, SeatBehind = 4.5f;
/// How far a seat is turned from facing the street, in degrees.
constexpr float SeatTurn = 62;
constexpr float SeatHeight = 5, TableHeight = 11;

}  // namespace RoomPlan
